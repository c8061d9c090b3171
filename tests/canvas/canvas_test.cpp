// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/chartcanvas.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <climits>

#include "chart/chartstate.h"

namespace korvane {
namespace {

constexpr QSize kImage = kChartImageSize;

QColor At(ChartCanvas& canvas, int x, int y) {
  return canvas.Image().pixelColor(x, y);
}

TEST(ChartCanvas, StartsWhite) {
  ChartCanvas canvas(kImage);
  EXPECT_EQ(canvas.Image().size(), kImage);
  EXPECT_EQ(At(canvas, 0, 0), colors::kWhite);
  EXPECT_EQ(At(canvas, 304, 264), colors::kWhite);
}

TEST(ChartCanvas, LineToLeavesOutTheEndPixel) {
  ChartCanvas canvas(kImage);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);  // across
  canvas.LineTo(20, 30);  // down
  canvas.SetPenColor(colors::kRed);
  canvas.MoveTo(100, 100);
  canvas.LineTo(95, 95);  // up and left
  EXPECT_EQ(At(canvas, 10, 10), colors::kBlack);
  EXPECT_EQ(At(canvas, 19, 10), colors::kBlack);
  EXPECT_EQ(At(canvas, 20, 10), colors::kBlack);  // start of the second line
  EXPECT_EQ(At(canvas, 20, 29), colors::kBlack);
  EXPECT_EQ(At(canvas, 20, 30), colors::kWhite);
  EXPECT_EQ(At(canvas, 21, 10), colors::kWhite);
  EXPECT_EQ(At(canvas, 100, 100), colors::kRed);
  EXPECT_EQ(At(canvas, 96, 96), colors::kRed);
  EXPECT_EQ(At(canvas, 95, 95), colors::kWhite);
  EXPECT_EQ(canvas.PenPos(), QPoint(95, 95));
}

TEST(ChartCanvas, LineOfNoLengthDrawsNothing) {
  ChartCanvas canvas(kImage);
  canvas.MoveTo(40, 40);
  canvas.LineTo(40, 40);
  EXPECT_EQ(At(canvas, 40, 40), colors::kWhite);
}

TEST(ChartCanvas, FarOffLinesAreClipped) {
  ChartCanvas canvas(kImage);
  canvas.MoveTo(INT_MIN, 50);
  canvas.LineTo(INT_MAX, 50);
  canvas.MoveTo(-5, INT_MAX);
  canvas.LineTo(-5, INT_MIN);
  EXPECT_EQ(At(canvas, 0, 50), colors::kBlack);
  EXPECT_EQ(At(canvas, 304, 50), colors::kBlack);
}

TEST(ChartCanvas, FillRectExcludesRightAndBottom) {
  ChartCanvas canvas(kImage);
  canvas.SetBrushColor(colors::kGray);
  canvas.FillRect(5, 5, 8, 9);
  EXPECT_EQ(At(canvas, 5, 5), colors::kGray);
  EXPECT_EQ(At(canvas, 7, 8), colors::kGray);
  EXPECT_EQ(At(canvas, 8, 8), colors::kWhite);
  EXPECT_EQ(At(canvas, 7, 9), colors::kWhite);
}

TEST(ChartCanvas, TextOutPaintsABoxAndMovesThePen) {
  ChartCanvas canvas(kImage);
  canvas.SetBrushColor(colors::kGray);
  canvas.TextOut(20, 30, QStringLiteral("40"));
  const int width = canvas.TextWidth(QStringLiteral("40"));
  EXPECT_EQ(canvas.PenPos(), QPoint(20 + width, 30));
  const QImage image = canvas.Image();
  // The box is the brush colour where the digits leave it, and the digits are black.
  EXPECT_EQ(image.pixelColor(20, 30), colors::kGray);
  EXPECT_EQ(image.pixelColor(20 + width, 30), colors::kWhite);
  EXPECT_EQ(image.pixelColor(20, 30 + 13), colors::kWhite);  // 13 pixels high
  int black = 0;
  for (int x = 20; x < 20 + width; ++x) {
    for (int y = 30; y < 43; ++y) black += image.pixelColor(x, y) == colors::kBlack;
  }
  EXPECT_GT(black, 10);
}

TEST(ChartFont, HasEqualDigitWidths) {
  // The grid draws only the last of a run of labels at one place; that needs a longer number
  // never to be narrower than a shorter one, which holds when all digits are equally wide.
  const QFontMetrics metrics(ChartFont());
  for (char16_t d = u'1'; d <= u'9'; ++d) {
    EXPECT_EQ(metrics.horizontalAdvance(QChar(d)), metrics.horizontalAdvance(QChar(u'0')));
  }
  EXPECT_EQ(metrics.height(), 13);
}

}  // namespace
}  // namespace korvane
