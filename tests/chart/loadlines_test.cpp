// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/loadlines.h"

#include <gtest/gtest.h>

#include "canvas/polyline.h"
#include "chart/grid.h"
#include "core/real.h"
#include "tests/chart/chartfixture.h"

namespace korvane {
namespace {

class LoadLine : public ChartFixture {
 protected:
  LoadLineResult Trace(double vcc, double ro, double vsat, double load) {
    return TraceLoadLine(canvas, state, vcc, ro, vsat, load);
  }
};

TEST_F(LoadLine, DefaultsEndWhereTheAccumulatedStepSaysSo) {
  // 8 Ω: Vce = 30 - V - V / 8 stays >= 2 up to V = 24.8 (Vce 2.1 V, Ic 3.1 A).
  LoadLineResult green = Trace(30, 1, 2, 8);
  EXPECT_EQ(green.points, 249);
  EXPECT_NEAR(green.lastVolts, 24.8, 1e-9);
  // 6 Ω: exactly, V = 24 would give Vce = 2; the running value is a hair above 24 there.
  LoadLineResult fuchsia = Trace(30, 1, 2, 6);
  EXPECT_EQ(fuchsia.points, 240);
  EXPECT_NEAR(fuchsia.lastVolts, 23.9, 1e-9);
  EXPECT_EQ(Trace(30, 1, 2, 0).points, 0);  // no load
}

TEST_F(LoadLine, WithoutLossesRunsUntilTheLoadVoltagePassesVcc) {
  // After 300 steps the running value is a hair above 30: the last point is at 29.9 V.
  const LoadLineResult result = Trace(30, 0, 0, 8);
  EXPECT_EQ(result.points, 300);
  EXPECT_NEAR(result.lastVolts, 29.9, 1e-9);
}

TEST_F(LoadLine, EmptyWhenTheSupplyCannotReachSaturation) {
  EXPECT_EQ(Trace(1.5, 1, 2, 8).points, 0);  // Vcc < Vsat
  EXPECT_EQ(Trace(-30, 1, 2, 8).points, 0);
  EXPECT_EQ(canvas.Image().pixelColor(189, 250), colors::kWhite);
}

TEST_F(LoadLine, StartsAtVccOnTheAxisAndClimbsLeft) {
  canvas.SetPenColor(colors::kGreen);
  Trace(30, 1, 2, 8);
  EXPECT_EQ(At(189, 250), colors::kGreen);  // (30 V, 0 A)
  // 16 V across the load: Vce = 30 - 16 - 2 = 12 V (column 84.6), Ic = 2 A (row 240).
  EXPECT_EQ(At(84, 240), colors::kGreen);
}

TEST_F(LoadLine, NegativeLoadRunsBelowTheAxis) {
  canvas.SetPenColor(colors::kMaroon);
  const LoadLineResult result = Trace(30, 1, 2, -8);
  EXPECT_GT(result.points, 0);
  // 4 V: Vce = 30 - 4 + 0.5 = 26.5 V (column 168.7), Ic = -0.5 A (row 252.5).
  EXPECT_EQ(At(168, 252), colors::kMaroon);
}

// The load line as the plain loop draws it: the reference for the shortcuts.
QImage LiteralLoadLine(const ChartState& state, double vcc, double ro, double vsat, double load) {
  ChartCanvas canvas(QSize(305, 265));
  double volts = 0.0;
  while (volts <= vcc && load != 0) {
    const double vce = ((Real(vcc) - volts) - Real(volts) * ro / load).ToDouble();
    const double amperes = (Real(volts) / load).ToDouble();
    if (vce < vsat) break;
    if (volts == 0) canvas.MoveTo(ScreenX(state, vce), ScreenY(state, amperes));
    canvas.LineTo(ScreenX(state, vce), ScreenY(state, amperes));
    volts = (Real(volts) + 0.1).ToDouble();
  }
  return canvas.Image();
}

TEST_F(LoadLine, ShortcutsChangeNoPixel) {
  const struct {
    double vceFullScale, icFullScale, vcc, ro, vsat, load;
  } cases[] = {
      {50, 50, 30, 1, 2, 8},
      {50, 50, 300, 1, 2, 8},      // off the right edge first
      {50, 0.5, 30, 0, 0, 0.1},    // off the top
      {1000, 1000, 900, 1, 2, 8},  // many points to a pixel
      {1e5, 1e5, 30000, 0.5, 2, 4},
      {50, 50, 30, -1, 2, 8},  // Vce not monotone: stepped one by one
      {50, 50, 30, 1, 2, -8},
      {1e308, 1e308, 2000, 1, 2, 8},
      // Opposite signs, Vce falling slowly: inside a 1000 V chart for all of its 900 V.
      {1000, 1000, 900, -7.9, 2, 8},
      // Vce rising: leaves on the right at 160 V of load voltage.
      {50, 50, 1000, -9, 2, 8},
      // Off the image for about 99,500 V, then across it: Vce = 1E5 - 0.995 V reaches 1000 V
      // there, at about 500 A.
      {1000, 1000, 1e5, -1, 2, 200},
      // Upright (Ro = -R): Vce stands at Vcc while the current climbs past the top.
      {50, 50, 30, -8, 2, 8},
      {50, 1, 30, -0.3, 2, 0.3},
  };
  for (const auto& c : cases) {
    state.vceFullScale = c.vceFullScale;
    state.icFullScale = c.icFullScale;
    ChartCanvas fresh(kImage);
    TraceLoadLine(fresh, state, c.vcc, c.ro, c.vsat, c.load);
    EXPECT_EQ(fresh.Image(), LiteralLoadLine(state, c.vcc, c.ro, c.vsat, c.load)) << c.vcc;
  }
}

TEST_F(LoadLine, HugeSupplyIsTracedToItsEnd) {
  state.vceFullScale = 1e300;
  state.icFullScale = 1e300;
  // 8 Ω from 1E15 V: Vce = 1E15 - 9 V / 8 falls below 2 V at about 8/9 of 1E15.
  const LoadLineResult line = Trace(1e15, 1, 2, 8);
  EXPECT_NEAR(line.lastVolts, (1e15 - 2) * 8 / 9, 1);
  EXPECT_GT(line.points, line.lastVolts / 0.125);  // steps of 0.09375 to 0.125 up there
  EXPECT_LT(line.points, line.lastVolts / 0.09375);
  // Through a negative supply impedance as well: Vce = 1E15 - 7 V / 8 never falls to 2 V, so
  // the line runs until the load voltage passes Vcc (steps of 0.125 V up there).
  const LoadLineResult negative = Trace(1e15, -1, 2, 8);
  EXPECT_LE(negative.lastVolts, 1e15);
  EXPECT_GT(negative.lastVolts, 1e15 - 0.125);
}

TEST_F(LoadLine, OppositeSignsAreNotCutInsideTheImage) {
  state.vceFullScale = 1000;  // 0.29 pixels per volt
  state.icFullScale = 1000;   // 0.25 pixels per ampere
  canvas.SetPenColor(colors::kGreen);
  // 8 Ω through -7.9 Ω: Vce = 900 - V / 80, I = V / 8, up to V = 900 (Vce 888.75 V, 112.5 A).
  const LoadLineResult line = Trace(900, -7.9, 2, 8);
  EXPECT_NEAR(line.lastVolts, 900, 0.1);
  // Around V = 880: Vce = 889 V (column 272.8), I = 110 A (row 222.5).
  EXPECT_EQ(At(272, 222), colors::kGreen);
  // The last point (column 272.7, row 221.9), where the pen stays; nothing drawn beyond it.
  EXPECT_EQ(canvas.PenPos(), QPoint(272, 221));
  EXPECT_EQ(At(272, 220), colors::kWhite);
}

TEST_F(LoadLine, OppositeSignsStopOnceGoneSideways) {
  // 8 Ω through -80 Ω: Vce = 30 + 9 V passes the right edge (50 V) after V = 2.2 (49.8 V,
  // column 303.8); the point at 2.3 V (50.7 V) is the last, long before V reaches Vcc.
  const LoadLineResult line = Trace(30, -80, 2, 8);
  EXPECT_NEAR(line.lastVolts, 2.3, 1e-9);
}

TEST_F(LoadLine, PastItsDrawingBoundTheRestIsOneStroke) {
  canvas.SetPenColor(colors::kGreen);
  // The default 8 Ω line, allowed ten steps that draw: it still ends where it would, at
  // V = 24.8 (Vce 2.1 V: column 27.2, 3.1 A: row 234.5), with its point count.
  const LoadLineResult line = TraceLoadLine(canvas, state, 30, 1, 2, 8, 10);
  EXPECT_EQ(line.points, 249);
  EXPECT_NEAR(line.lastVolts, 24.8, 1e-9);
  EXPECT_EQ(canvas.PenPos(), QPoint(27, 234));
  // The stroke passes 16 V of load voltage: (12 V, 2 A) is (84.6, 240).
  EXPECT_EQ(At(84, 240), colors::kGreen);
}

class LoadLines : public ChartFixture {
 protected:
  LoadLines() { DrawGrid(params, canvas, state); }
};

TEST_F(LoadLines, EachLoadInItsColour) {
  Set(DesignInput::Rl3, "4");
  DrawLoadLines(params, canvas, state);
  // 8 Ω at 16 V: (12 V, 2 A); 6 Ω at 12 V: Vce = 16 V (column 107.8), 2 A;
  // 4 Ω at 8 V: Vce = 20 V (column 131), 2 A.
  EXPECT_EQ(At(84, 240), colors::kGreen);
  EXPECT_EQ(At(107, 240), colors::kFuchsia);
  EXPECT_EQ(At(131, 240), colors::kMaroon);
}

TEST_F(LoadLines, BadLoadKeepsTheLinesBeforeIt) {
  Set(DesignInput::Rl2, "six");
  EXPECT_EQ(ErrorOf([&] { DrawLoadLines(params, canvas, state); }), NotANumber("six"));
  EXPECT_EQ(At(84, 240), colors::kGreen);
  EXPECT_EQ(At(107, 240), colors::kWhite);  // no fuchsia
}

}  // namespace
}  // namespace korvane
