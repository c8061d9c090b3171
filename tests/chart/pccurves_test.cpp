// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/pccurves.h"

#include <gtest/gtest.h>

#include "canvas/polyline.h"
#include "chart/grid.h"
#include "core/derating.h"
#include "core/real.h"
#include "tests/chart/chartfixture.h"

namespace korvane {
namespace {

class Derating : public ChartFixture {
 protected:
  QString Derated() {
    UpdateDeratedPc(params);
    return params.DeratedPcText();
  }
};

TEST_F(Derating, WholeDegreesOfHeadroomOverBothThermalResistances) {
  const struct {
    const char* tempLimit;
    const char* text;
  } cases[] = {
      {"90", "65.3846153846154"},    // Tj = 150 * 1 + 25 = 175; 85 / 1.3
      {"90.1", "64.6153846153846"},  // 84.9 truncates to 84; 84 / 1.3
      {"175.5", "0"},                // -0.5 truncates to 0
      {"200", "-19.2307692307692"},  // -25 / 1.3: the red curve runs below the axis
  };
  for (const auto& c : cases) {
    Set(DesignInput::TempLimit, c.tempLimit);
    EXPECT_EQ(Derated(), QString::fromLatin1(c.text)) << c.tempLimit;
  }
  // A rating of many digits still gives its true figure: (1e12 + 25 - 90) / 1.3.
  Set(DesignInput::TempLimit, "90");
  Set(DesignInput::Pc25, "1000000000000");
  EXPECT_EQ(Derated(), QStringLiteral("769230769180.769"));
}

TEST_F(Derating, FailureKeepsTheLabelText) {
  Set(DesignInput::RthCA, "-1");  // RthJC + RthCA = 0
  EXPECT_EQ(ErrorOf([&] { UpdateDeratedPc(params); }), kDivideByZero);
  Set(DesignInput::TempLimit, "175");  // and no headroom either
  EXPECT_EQ(ErrorOf([&] { UpdateDeratedPc(params); }), kInvalid);
  Set(DesignInput::RthCA, "0.3");
  Set(DesignInput::Pc25, "");
  EXPECT_EQ(ErrorOf([&] { UpdateDeratedPc(params); }), NotANumber(""));
  EXPECT_EQ(params.DeratedPcText(), QStringLiteral("xx.x"));
}

using PcCurve = ChartFixture;

TEST_F(PcCurve, StepsByTheAccumulatedTenthOfAVolt) {
  state.vceFullScale = 1000;  // keep the whole curve on the image
  const TraceResult result = TracePcCurve(canvas, state, 150, 40, 100);
  // After 990 steps the running value is a hair below 100, so one more point is drawn.
  EXPECT_EQ(result.points, 991);
  EXPECT_GT(result.endVolts, 100.09);
  EXPECT_LT(result.endVolts, 100.1);
}

TEST_F(PcCurve, RunsFlatAtIcMaxThenFollowsTheHyperbola) {
  canvas.SetPenColor(colors::kBlue);
  TracePcCurve(canvas, state, 150, 40, 100);
  // Flat at 40 A (row 50) from 1 V (column 20) to 150 / 40 = 3.75 V (column 36).
  EXPECT_EQ(At(20, 50), colors::kBlue);
  EXPECT_EQ(At(30, 50), colors::kBlue);
  EXPECT_EQ(At(19, 50), colors::kWhite);  // nothing below 1 V
  // At 10 V: 15 A, row 250 - 75 = 175, column 73.
  EXPECT_EQ(At(73, 175), colors::kBlue);
  // 30 V: 5 A, row 225, column 189.
  EXPECT_EQ(At(189, 225), colors::kBlue);
}

TEST_F(PcCurve, EndsWithADropToTheAxis) {
  canvas.SetPenColor(colors::kBlue);
  TracePcCurve(canvas, state, 150, 40, 40);
  // The last point is a hair below 40 V (column 246, 3.75 A: row 231); the drop lands at about
  // 40.1 V (column 247) on the axis, stepping over one column half way down.
  EXPECT_EQ(At(246, 231), colors::kBlue);
  EXPECT_EQ(At(246, 240), colors::kBlue);
  EXPECT_EQ(At(247, 241), colors::kBlue);
  EXPECT_EQ(At(247, 249), colors::kBlue);
  EXPECT_EQ(At(247, 250), colors::kWhite);  // the drop's end pixel is left out
  EXPECT_EQ(At(248, 245), colors::kWhite);
}

TEST_F(PcCurve, NothingAtOrBelowOneVolt) {
  canvas.MoveTo(15, 0);  // where the grid leaves the pen without labels
  const QImage before = canvas.Image();
  for (const double vceo : {1.0, 0.5, -3.0}) {
    EXPECT_EQ(TracePcCurve(canvas, state, 150, 40, vceo).points, 0);
  }
  // No stray segment from the old pen position to the axis.
  EXPECT_EQ(canvas.Image(), before);
  EXPECT_EQ(canvas.PenPos(), QPoint(15, 0));
}

// The curve as the plain loop draws it, every step to the end: the reference for the shortcut
// that stops once the curve has left the image for good.
QImage LiteralCurve(const ChartState& state, double pc, double icMax, double vceo) {
  ChartCanvas canvas(QSize(305, 265));
  double volts = 1.0;
  while (volts < vceo) {
    double amperes = (Real(pc) / volts).ToDouble();
    if (amperes > icMax) amperes = icMax;
    if (volts == 1.0) canvas.MoveTo(ScreenX(state, volts), ScreenY(state, amperes));
    canvas.LineTo(ScreenX(state, volts), ScreenY(state, amperes));
    volts = (Real(volts) + 0.1).ToDouble();
  }
  canvas.LineTo(ScreenX(state, volts), ScreenY(state, 0));
  return canvas.Image();
}

TEST_F(PcCurve, LeavingTheImageChangesNoPixel) {
  const struct {
    double vceFullScale, icFullScale, pc, icMax, vceo;
  } cases[] = {
      {50, 50, 150, 40, 100},    // off the right edge
      {50, 50, 150, 40, 3000},   // long after it
      {-50, 50, 150, 40, 300},   // mirrored: off the left edge
      {50, 5, 150, 40, 100},     // off the top, then back down
      {50, -50, 150, 40, 100},   // mirrored vertically
      {50, 50, -150, -40, 100},  // negative dissipation, below the axis
      {5000, 5000, 150, 40, 2000},
      {1000, 1000, 150, 40, 900},  // many points to a pixel, passed over in runs
      {1e5, 1e5, 150, 40, 30000},
      {50, 1e-3, 150, 40, 200000},  // far above the image until 150 kV, then in
      {1e308, 1e308, 150, 40, 1000},
  };
  for (const auto& c : cases) {
    state.vceFullScale = c.vceFullScale;
    state.icFullScale = c.icFullScale;
    ChartCanvas fresh(kImage);
    TracePcCurve(fresh, state, c.pc, c.icMax, c.vceo);
    EXPECT_EQ(fresh.Image(), LiteralCurve(state, c.pc, c.icMax, c.vceo)) << c.vceo;
  }
}

TEST_F(PcCurve, HugeVceoIsTracedToItsEndWithoutStepping) {
  // At a full scale of 1E300 the whole curve sits on a few pixels and never leaves the image, so
  // every step counts. Up to 1E15 V it ends just past Vceo; there the running value moves by
  // between 0.09375 and 0.125 a step, as its last bits allow. Past about 2^50 V adding 0.1 no
  // longer moves it, and the curve ends there.
  state.vceFullScale = 1e300;
  state.icFullScale = 1e300;
  const TraceResult upTo1E15 = TracePcCurve(canvas, state, 150, 40, 1e15);
  EXPECT_GE(upTo1E15.endVolts, 1e15);
  EXPECT_LT(upTo1E15.endVolts, 1e15 + 0.2);
  EXPECT_GT(upTo1E15.points, 1e15 / 0.125);
  EXPECT_LT(upTo1E15.points, 1e15 / 0.09375);
  const TraceResult stalled = TracePcCurve(canvas, state, 150, 40, 1e300);
  EXPECT_EQ(StepUp(stalled.endVolts), stalled.endVolts);
  EXPECT_LT(stalled.endVolts, 0x1p51);
  // At the default scale the curve leaves the image at 50 V and stops there.
  state.vceFullScale = 50;
  state.icFullScale = 50;
  EXPECT_LT(TracePcCurve(canvas, state, 150, 40, 1e300).points, 500u);
}

class PcCurves : public ChartFixture {
 protected:
  PcCurves() { DrawGrid(params, canvas, state); }
};

TEST_F(PcCurves, BlueThenRedFromTheLabelText) {
  UpdateDeratedPc(params);
  DrawPcCurves(params, canvas, state);
  // At 10 V: blue 15 A (row 175); red 6.538... A (row 217, truncated from 217.3).
  EXPECT_EQ(At(73, 175), colors::kBlue);
  EXPECT_EQ(At(73, 217), colors::kRed);
  EXPECT_EQ(canvas.PenColor(), colors::kRed);
}

TEST_F(PcCurves, BadInputStopsWhereItIsRead) {
  const QImage grid = canvas.Image();
  Set(DesignInput::IcMax, "4O");
  EXPECT_EQ(ErrorOf([&] { DrawPcCurves(params, canvas, state); }), NotANumber("4O"));
  EXPECT_EQ(canvas.Image(), grid);

  // The label still reads "xx.x": grid and blue curve, then the error. At 12 V the blue curve
  // is at 12.5 A (row 187) and the red one would be at 5.45 A (row 222), column 84.
  Set(DesignInput::IcMax, "40");
  EXPECT_EQ(ErrorOf([&] { DrawPcCurves(params, canvas, state); }), NotANumber("xx.x"));
  EXPECT_EQ(At(84, 187), colors::kBlue);
  EXPECT_EQ(At(84, 222), colors::kWhite);
}

}  // namespace
}  // namespace korvane
