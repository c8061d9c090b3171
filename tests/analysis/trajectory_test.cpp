// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/trajectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::StageInputs;

// Two loads on one heat sink each, and a second-breakdown line derated by 0.5 % per °C.
AnalysisInputs TwoLoads() {
  AnalysisInputs in = StageInputs(35, 0.5, 2);
  in.loads = {8, 4, 0};
  in.pc25 = 150;
  in.rthCA = 1;
  in.tempLimit = 40;
  in.deratedPc = 120;
  in.secondBreakdown = SecondBreakdownLine{20, 5, 60, 0.6};
  in.sbDerating = 0.5;
  in.phaseDeg = 30;
  return in;
}

// The chart's derated boundary is the hottest load's: 4 Ω dissipates more than 8 Ω on the same
// supply, so its case runs hotter and its second-breakdown line is derated further, to
// 1 − 0.005·(Tc − 25). Without a load the case sits at the ambient.
TEST(DeratedForChart, FollowsTheHottestCase) {
  const AnalysisResult result = Analyse(TwoLoads());
  ASSERT_TRUE(result.loads[0] && result.loads[1]);
  const double hottest = result.loads[1]->tc;
  ASSERT_GT(hottest, result.loads[0]->tc);
  const ChartBoundary chart = DeratedForChart(result);
  EXPECT_EQ(chart.tc, hottest);
  EXPECT_DOUBLE_EQ(chart.boundary.SecondBreakdownFactor(), 1 - 0.005 * (hottest - 25));

  AnalysisInputs none = TwoLoads();
  none.loads = {0, 0, 0};
  const ChartBoundary ambient = DeratedForChart(Analyse(none));
  EXPECT_EQ(ambient.tc, 40);
  EXPECT_DOUBLE_EQ(ambient.boundary.SecondBreakdownFactor(), 1 - 0.005 * (40 - 25));
  EXPECT_EQ(ambient.boundary.Pc(), 120);
}

// 8 Ω at φ = 60° on 30 V with Ro = 0 and Vsat = 0: the full swing is Vp = 30 V, so the
// trajectory is Vce = 30 − 30·sin(u + 60°), Ic = 30·sin u / 8, and the resistive line runs
// straight from (30 V, 0) to (0, 3.75 A) along Ic = (30 − Vce) / 8.
TEST(TraceLoad, FollowsTheFullSwingAndTheResistiveLine) {
  AnalysisInputs in = StageInputs(30, 0, 0);
  in.phaseDeg = 60;
  const AnalysisResult result = Analyse(in);
  ASSERT_TRUE(result.loads[0]);
  const LoadCurves curves = TraceLoad(*result.loads[0]);
  EXPECT_DOUBLE_EQ(curves.peakCurrent, 3.75);

  const std::vector<VceIc>& resistive = curves.resistive;
  ASSERT_GE(resistive.size(), 2U);
  EXPECT_NEAR(resistive.front().vce, 30, 1e-12);
  EXPECT_NEAR(resistive.front().ic, 0, 1e-12);
  EXPECT_NEAR(resistive.back().vce, 0, 1e-12);
  EXPECT_NEAR(resistive.back().ic, 3.75, 1e-12);
  for (const VceIc& p : resistive) EXPECT_NEAR(p.ic, (30 - p.vce) / 8, 1e-12);

  // Out from Vcc − 30·sin 60° at no current, and back to Vcc + 30·sin 60° as it falls to zero.
  const std::vector<VceIc>& trajectory = curves.trajectory;
  ASSERT_GE(trajectory.size(), 2U);
  const double swing = 30 * std::sin(kPi / 3);
  EXPECT_NEAR(trajectory.front().vce, 30 - swing, 1e-9);
  EXPECT_NEAR(trajectory.back().vce, 30 + swing, 1e-9);
  double peak = 0;
  double smallest = curves.peakCurrent;
  for (const VceIc& p : trajectory) {
    // sin u from the current, and Vce from it: sin(u + 60°) with u on the rising or falling side.
    const double s = std::clamp(p.ic * 8 / 30, 0.0, 1.0);
    const double c = std::sqrt(1 - s * s);
    const double rising = 30 - 30 * (s * std::cos(kPi / 3) + c * std::sin(kPi / 3));
    const double falling = 30 - 30 * (s * std::cos(kPi / 3) - c * std::sin(kPi / 3));
    EXPECT_LT(std::min(std::fabs(p.vce - rising), std::fabs(p.vce - falling)), 1e-9) << p.vce;
    peak = std::max(peak, p.ic);
    if (p.ic > 0) smallest = std::min(smallest, p.ic);
  }
  EXPECT_NEAR(peak, 3.75, 1e-12);
  // Toward its ends it runs down over four decades of current, for the log axes.
  EXPECT_LT(smallest, 3.75e-4);
}

// N devices in parallel share the current: each carries 1/N of it.
TEST(TraceLoad, CurrentsArePerDevice) {
  AnalysisInputs in = StageInputs(30, 0, 0, 2);
  in.phaseDeg = 60;
  const AnalysisResult result = Analyse(in);
  ASSERT_TRUE(result.loads[0]);
  const LoadCurves curves = TraceLoad(*result.loads[0]);
  EXPECT_DOUBLE_EQ(curves.peakCurrent, 3.75 / 2);
  EXPECT_NEAR(curves.resistive.back().ic, 3.75 / 2, 1e-12);
}

}  // namespace
}  // namespace korvane
