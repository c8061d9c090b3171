// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/grid.h"

#include <gtest/gtest.h>

#include <set>

#include "core/numbertext.h"
#include "tests/chart/chartfixture.h"

namespace korvane {
namespace {

class Grid : public ChartFixture {
 protected:
  // Columns of row y painted gray (the vertical grid lines crossing that row).
  std::set<int> GrayColumns(int y) const {
    std::set<int> columns;
    for (int x = 0; x < kImage.width(); ++x) {
      if (At(x, y) == colors::kGray) columns.insert(x);
    }
    return columns;
  }
  std::set<int> GrayRows(int x) const {
    std::set<int> rows;
    for (int y = 0; y < kImage.height(); ++y) {
      if (At(x, y) == colors::kGray) rows.insert(y);
    }
    return rows;
  }
  bool HasBlackIn(int left, int top, int right, int bottom) const {
    for (int x = left; x < right; ++x) {
      for (int y = top; y < bottom; ++y) {
        if (At(x, y) == colors::kBlack) return true;
      }
    }
    return false;
  }
};

TEST_F(Grid, DefaultsDrawAxesLinesAndLabelsEveryTenUnits) {
  DrawGrid(params, canvas, state);
  EXPECT_EQ(state.rect.right, 305);
  EXPECT_EQ(state.rect.bottom, 265);
  EXPECT_EQ(state.vceFullScale, 50);
  EXPECT_EQ(state.icFullScale, 50);
  // Axes across the whole image: row 250 and column 15.
  EXPECT_EQ(At(0, 250), colors::kBlack);
  EXPECT_EQ(At(304, 250), colors::kBlack);
  EXPECT_EQ(At(15, 264), colors::kBlack);
  EXPECT_EQ(At(15, 1), colors::kBlack);
  // 10 V is 58 pixels, 10 A is 50 pixels: lines at 10, 20, 30, 40, none at 0 or 50.
  EXPECT_EQ(GrayColumns(120), (std::set<int>{73, 131, 189, 247}));
  EXPECT_EQ(GrayRows(120), (std::set<int>{50, 100, 150, 200}));
  // A vertical line runs from the axis up to row 1: its end pixel at row 0 is left out.
  EXPECT_EQ(At(73, 250), colors::kGray);
  EXPECT_EQ(At(73, 1), colors::kGray);
  EXPECT_EQ(At(73, 0), colors::kWhite);
  // Its tick runs one ampere below the axis, partly under the label "10" at column 67, row 252.
  EXPECT_EQ(At(73, 251), colors::kBlack);
  EXPECT_TRUE(HasBlackIn(67, 252, 80, 265));
  // A horizontal tick runs from 9 (one volt left) to 14; the label "10" sits at column 0, row 195.
  EXPECT_EQ(At(14, 200), colors::kBlack);
  EXPECT_EQ(At(15, 200), colors::kGray);
  EXPECT_TRUE(HasBlackIn(0, 195, 13, 208));
  EXPECT_EQ(canvas.PenColor(), colors::kBlack);
}

TEST_F(Grid, FullScaleDecidesTheLines) {
  const struct {
    const char* fullScale;
    std::size_t lines;
  } cases[] = {
      {"10", 0}, {"10.5", 1}, {"-50", 0}, {"0.5", 0}, {"55", 5}, {"60", 5}, {"1000", 99},
  };
  for (const auto& c : cases) {
    // Counted along row 120 and column 100, which the default grid of the other axis leaves free.
    Set(DesignInput::VceFullScale, c.fullScale);
    Set(DesignInput::IcFullScale, "50");
    DrawGrid(params, canvas, state);
    EXPECT_EQ(GrayColumns(120).size(), c.lines) << c.fullScale;
    Set(DesignInput::VceFullScale, "50");
    Set(DesignInput::IcFullScale, c.fullScale);
    DrawGrid(params, canvas, state);
    EXPECT_EQ(GrayRows(100).size(), c.lines) << c.fullScale;
  }
}

// The grid as a plain loop over every unit would draw it: the reference for the look-ahead that
// skips labels and lines that a later one paints over.
QImage LiteralGrid(const TextDesignParams& params, ChartState state) {
  ChartCanvas canvas(QSize(305, 265));
  state.vceFullScale = params.Read(DesignInput::VceFullScale);
  state.icFullScale = params.Read(DesignInput::IcFullScale);
  canvas.SetBrushColor(colors::kWhite);
  canvas.FillRect(0, 0, 305, 265);
  canvas.MoveTo(0, 250);
  canvas.LineTo(305, 250);
  canvas.MoveTo(15, 265);
  canvas.LineTo(15, 0);
  for (int n = 1; n < state.vceFullScale; ++n) {
    if (n % 10 != 0) continue;
    canvas.MoveTo(ScreenX(state, n), ScreenY(state, 0));
    canvas.LineTo(ScreenX(state, n), ScreenY(state, -1));
    canvas.SetPenColor(colors::kGray);
    canvas.MoveTo(ScreenX(state, n), ScreenY(state, 0));
    canvas.LineTo(ScreenX(state, n), ScreenY(state, state.icFullScale));
    canvas.SetPenColor(colors::kBlack);
    canvas.TextOut(ScreenX(state, n - 1), 265 - 13, FormatInteger(n));
  }
  for (int n = 1; n < state.icFullScale; ++n) {
    if (n % 10 != 0) continue;
    canvas.MoveTo(ScreenX(state, -1), ScreenY(state, n));
    canvas.LineTo(ScreenX(state, 0), ScreenY(state, n));
    canvas.SetPenColor(colors::kGray);
    canvas.MoveTo(ScreenX(state, 0), ScreenY(state, n));
    canvas.LineTo(ScreenX(state, state.vceFullScale), ScreenY(state, n));
    canvas.SetPenColor(colors::kBlack);
    canvas.TextOut(0, ScreenY(state, n + 1), FormatInteger(n));
  }
  return canvas.Image();
}

TEST_F(Grid, CrowdedScalesLookExactlyAsEveryLineDrawn) {
  for (const char* fullScale : {"1000", "2999", "12345", "87654.5", "250000"}) {
    Set(DesignInput::VceFullScale, fullScale);
    Set(DesignInput::IcFullScale, fullScale);
    DrawGrid(params, canvas, state);
    EXPECT_EQ(canvas.Image(), LiteralGrid(params, state)) << fullScale;
  }
}

TEST_F(Grid, HugeFullScalesFinish) {
  // The grid counts in an int; past its range it stops at the last multiple of ten it reaches.
  for (const char* fullScale : {"2147483650", "1E15", "1.7976931348623157E308"}) {
    Set(DesignInput::VceFullScale, fullScale);
    Set(DesignInput::IcFullScale, fullScale);
    DrawGrid(params, canvas, state);
    EXPECT_EQ(state.vceFullScale, ParseNumber(QString::fromLatin1(fullScale)));
  }
}

TEST_F(Grid, BadFullScaleStopsAfterTheBackground) {
  DrawGrid(params, canvas, state);  // a full grid to paint over
  Set(DesignInput::VceFullScale, "80");
  Set(DesignInput::IcFullScale, "5O");
  EXPECT_EQ(ErrorOf([&] { DrawGrid(params, canvas, state); }), NotANumber("5O"));
  // Left blank white, with the new horizontal scale already taken and the old vertical one kept.
  EXPECT_EQ(canvas.Image(), [] {
    QImage white(kImage, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
  }());
  EXPECT_EQ(state.vceFullScale, 80);
  EXPECT_EQ(state.icFullScale, 50);
}

TEST_F(Grid, ZeroFullScaleStopsAtTheFirstMapping) {
  Set(DesignInput::IcFullScale, "0");
  EXPECT_EQ(ErrorOf([&] { DrawGrid(params, canvas, state); }), kDivideByZero);
  EXPECT_EQ(At(0, 250), colors::kBlack);  // the axes were drawn
  EXPECT_TRUE(GrayColumns(120).empty());

  // With the horizontal scale at 0 the vertical loop never runs: the first horizontal tick fails.
  Set(DesignInput::VceFullScale, "0");
  Set(DesignInput::IcFullScale, "50");
  EXPECT_EQ(ErrorOf([&] { DrawGrid(params, canvas, state); }), kDivideByZero);
  EXPECT_TRUE(GrayRows(120).empty());
}

}  // namespace
}  // namespace korvane
