// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "canvas/canvaslog.h"
#include "canvas/chartcanvas.h"
#include "chart/chart.h"
#include "chart/chartstate.h"
#include "core/calcerror.h"
#include "core/designparams.h"

namespace korvane {
namespace {

using Kind = CanvasOperation::Kind;

TEST(CanvasLog, HoldsWhatTheBitmapShows) {
  ChartCanvas canvas(kChartImageSize);
  CanvasLog log;
  canvas.SetLog(&log);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);  // hidden by the fill that follows
  canvas.SetBrushColor(colors::kWhite);
  canvas.FillRect(0, 0, 305, 265);
  canvas.SetPenColor(colors::kRed);
  canvas.MoveTo(1, 2);
  canvas.LineTo(-5, 400);  // kept as given, though it runs off the image
  canvas.LineTo(-5, 400);  // no length: draws nothing
  canvas.SetBrushColor(colors::kBlue);
  canvas.FillRect(300, 260, 400, 400);  // the part inside the image
  canvas.TextOut(20, 30, QStringLiteral("10"));
  canvas.TextOut(1000, 30, QStringLiteral("20"));  // wholly off the image
  const int width = canvas.TextWidth(QStringLiteral("10"));

  const CanvasLog expected{
      {Kind::Fill, QRect(0, 0, 305, 265), {}, {}, colors::kWhite, {}, {}},
      {Kind::Line, {}, QPoint(1, 2), QPoint(-5, 400), colors::kRed, {}, {}},
      {Kind::Fill, QRect(300, 260, 5, 5), {}, {}, colors::kBlue, {}, {}},
      // 13 pixels: the 8-point label font's height at 96 dpi
      {Kind::Text,
       QRect(20, 30, width, 13),
       {},
       {},
       colors::kBlue,
       colors::kBlack,
       QStringLiteral("10")},
  };
  EXPECT_EQ(log, expected);
}

// The window keeps the log of every redraw: the bitmap must not change for it, and after a redraw
// that fails half-way the log still matches what is shown.
TEST(CanvasLog, RecordingLeavesTheBitmapAsItWas) {
  TextDesignParams params;
  Chart plain(params, kChartImageSize);
  Chart recorded(params, kChartImageSize);
  recorded.SetRecording(true);
  for (Chart* chart : {&plain, &recorded}) {
    chart->SetMargins(kChartMargin, kChartMargin);
    chart->UpdateDeratedPc();
    chart->DrawChart();
  }
  EXPECT_EQ(recorded.Image(), plain.Image());
  ASSERT_FALSE(recorded.Operations().empty());
  EXPECT_EQ(recorded.Operations().front().box, QRect(0, 0, 305, 265));
  const CanvasLog full = recorded.Operations();

  // Grid and curves, then Vsat stops the load lines: the log restarts with the grid's fill.
  params.Set(DesignInput::Vsat, QStringLiteral("2V"));
  for (Chart* chart : {&plain, &recorded}) EXPECT_THROW(chart->DrawChart(), CalcError);
  EXPECT_EQ(recorded.Image(), plain.Image());
  EXPECT_LT(recorded.Operations().size(), full.size());
  EXPECT_EQ(recorded.Operations().front().box, QRect(0, 0, 305, 265));
  for (const CanvasOperation& op : recorded.Operations()) {
    EXPECT_FALSE(op.kind == Kind::Line && op.color == colors::kGreen) << "a load line";
  }
}

}  // namespace
}  // namespace korvane
