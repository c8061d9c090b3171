// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/loadanalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/calcerror.h"
#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::Relative;
using testing_support::SetRatings;
using testing_support::StageInputs;

// Inputs where every part of the analysis has work to do: supply impedance, saturation, devices
// in parallel with bias, emitter resistors and a Vbe spread, the high rail, a second-breakdown
// line that the trajectory crosses, derated with the case.
AnalysisInputs BusyInputs() {
  AnalysisInputs in = StageInputs(45, 0.4, 1.8, 2);
  SetRatings(in, 125, 1);
  in.mainsTolPct = 10;
  in.regulated = false;
  in.emitterRe = 0.22;
  in.iq = 0.1;
  in.dvbe = 0.01;
  in.tempLimit = 60;
  in.rthCA = 1.5;
  in.deratedPc = 39;
  in.icMax = 12;
  in.vceo = 160;
  in.secondBreakdown = SecondBreakdownLine{30, 3, 60, 0.9};
  in.sbDerating = 0.4;
  return in;
}

// The searches find each maximum to far better than 1e-12 relative, the amplitude where a limit
// is first crossed to 1e-10, and where a flat maximum lies (its angle, its point) to about 1e-7.
void ExpectSame(double a, double b, const char* what, double tolerance = 1e-12) {
  if (a == b) return;
  EXPECT_LT(Relative(a, b), tolerance) << what << " " << a << " " << b;
}

void ExpectSamePoint(const VceIc& a, const VceIc& b, const char* what) {
  ExpectSame(a.vce, b.vce, what, 1e-6);
  EXPECT_NEAR(a.ic, b.ic, 1e-6 * std::fabs(b.ic) + 1e-15) << what;
}

TEST(LoadAnalysis, WithoutClippingFiguresDependOnTheMagnitudeOfThePhaseOnly) {
  // With a sine output φ and −φ trace the same points in the opposite order (MODEL.md, 1): the
  // device's currents and Vce are functions of v and i, and θ → π − θ maps one onto the other.
  const AnalysisInputs in = BusyInputs();
  for (double phase : {20.0, 55.0, 89.9}) {
    const LoadFigures a = AnalyseLoad(in, 4, phase);
    const LoadFigures b = AnalyseLoad(in, 4, -phase);
    ASSERT_FALSE(a.verdict.safe) << "the case should exercise the whole verdict";
    ExpectSame(a.vpMax, b.vpMax, "Vp,max");
    ExpectSame(a.outputWatts, b.outputWatts, "output");
    ExpectSame(a.peak.watts, b.peak.watts, "Ppk");
    ExpectSamePoint(a.peak.point, b.peak.point, "peak point");
    ExpectSame(a.epdr, b.epdr, "EPDR");
    ExpectSame(a.worstMean.watts, b.worstMean.watts, "mean");
    ExpectSame(a.worstMean.vp, b.worstMean.vp, "mean's Vp", 1e-7);
    // (Not the one-eighth power with noise: its rare loud peaks clip, and clipped the two differ.)
    ExpectSame(a.eighthSineWatts, b.eighthSineWatts, "one-eighth power, sine");
    ExpectSame(a.rthCaMax, b.rthCaMax, "Rth(c-a)");
    ExpectSame(a.tc, b.tc, "Tc");
    ExpectSame(a.verdict.margin, b.verdict.margin, "margin");
    EXPECT_EQ(a.verdict.worstLimit, b.verdict.worstLimit);
    ExpectSamePoint(a.verdict.worstPoint, b.verdict.worstPoint, "worst point");
    EXPECT_EQ(a.verdict.firstLimit, b.verdict.firstLimit);
    ExpectSame(a.verdict.leaveVp, b.verdict.leaveVp, "leaving amplitude", 1e-9);
    ExpectSamePoint(a.verdict.leavePoint, b.verdict.leavePoint, "leaving point");
    ExpectSame(a.verdict.excessPercent, b.verdict.excessPercent, "excess");
    // Largest as the current falls to zero: found to the search's 1e-12 in the angle.
    ExpectSame(a.verdict.vceMax, b.verdict.vceMax, "Vce max", 1e-11);
    ExpectSame(a.offDeviceVceMax, b.offDeviceVceMax, "off device");
  }
}

TEST(LoadAnalysis, PhaseSweepForTheSecondChart) {
  // Ro 0, Vsat 0: EPDR at each angle is Howard's, falling as the angle grows.
  const std::vector<PhasePoint> sweep = SweepPhase(StageInputs(30, 0, 0), 8, 4);
  ASSERT_EQ(sweep.size(), 4u);
  EXPECT_EQ(sweep.front().phaseDeg, 0);
  EXPECT_EQ(sweep.back().phaseDeg, 89.9);
  EXPECT_NEAR(sweep[1].phaseDeg, 89.9 / 3, 1e-12);
  const double a = 5 * kPi / 6;
  for (const PhasePoint& p : sweep) {
    const double phi = p.phaseDeg * kPi / 180;
    const double howard = 8 * 0.25 / ((1 - std::sin(a + 2 * phi / 3)) * std::sin(a - phi / 3));
    EXPECT_LT(Relative(p.epdr, howard), 1e-12) << p.phaseDeg;
    EXPECT_LT(Relative(p.ppk, 900 / (4 * howard)), 1e-12) << p.phaseDeg;
  }
  for (std::size_t k = 1; k < sweep.size(); ++k) EXPECT_LT(sweep[k].epdr, sweep[k - 1].epdr);
}

TEST(LoadAnalysis, EveryLoadButNone) {
  AnalysisInputs in = BusyInputs();
  in.loads = {8, 0, 4};
  in.phaseDeg = 30;
  const AnalysisResult result = Analyse(in);
  ASSERT_TRUE(result.loads[0] && result.loads[2]);
  EXPECT_FALSE(result.loads[1]);
  EXPECT_EQ(result.loads[2]->loadOhms, 4);
  EXPECT_EQ(result.rated.Pc(), 125);
  // Each load's derated boundary follows its own case temperature: the 4 Ω load runs hotter, so
  // its second-breakdown line is derated further (1 − 0.004·(Tc − 25)).
  EXPECT_GT(result.loads[2]->tc, result.loads[0]->tc);
  for (const auto& load : {result.loads[0], result.loads[2]}) {
    EXPECT_DOUBLE_EQ(load->derated.SecondBreakdownFactor(), 1 - 0.004 * (load->tc - 25));
    EXPECT_EQ(load->derated.Pc(), 39);
  }
  EXPECT_TRUE(result.loads[0]->vceoCoversOffDevice);  // 49.5 + 49.5 − 1.8 = 97.2 V ≤ 160 V
}

TEST(LoadAnalysis, FiguresBeyondTheDoubleRangeRaiseTheOverflowError) {
  // Vcc 1e200 V into 8 Ω: the peak dissipation is about 1e399 W.
  try {
    AnalyseLoad(StageInputs(1e200, 0, 0), 8, 30);
    FAIL() << "no error";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("浮動小数点数のオーバーフロー"));
  }
}

bool AllNumbers(const LoadFigures& f) {
  const double figures[] = {f.vpMax,
                            f.outputWatts,
                            f.peak.watts,
                            f.peak.point.vce,
                            f.peak.point.ic,
                            f.epdr,
                            f.worstMean.watts,
                            f.worstMean.vp,
                            f.rthCaMax,
                            f.tc,
                            f.verdict.margin,
                            f.verdict.worstPoint.vce,
                            f.verdict.worstPoint.ic,
                            f.verdict.leaveVp,
                            f.verdict.leavePoint.vce,
                            f.verdict.leavePoint.ic,
                            f.verdict.excessPercent,
                            f.offDeviceVceMax};
  return std::none_of(std::begin(figures), std::end(figures),
                      [](double v) { return std::isnan(v); });
}

TEST(LoadAnalysis, ExtremeInputsStillGiveNumbers) {
  const struct {
    const char* what;
    double vcc, ro, vsat, load, phaseDeg, devices;
    std::optional<SecondBreakdownLine> sb;
  } rows[] = {
      // (At 1e-150 V the largest heat sink for the noise's mean passes the double range.)
      {"tiny supply", 1e-140, 0, 0, 8, 45, 1, std::nullopt},
      {"tiny load", 30, 0, 0, 1e-290, 45, 1, std::nullopt},
      {"huge load", 30, 1e-300, 2, 1e300, 89.9, 1, std::nullopt},
      {"huge supply impedance", 30, 1e300, 2, 8, 60, 1, std::nullopt},
      {"many devices", 30, 1, 2, 8, 45, 1e300, std::nullopt},
      {"Vsat a hair below Vcc", 30, 1, 30 - 3.5e-15, 8, 45, 1, std::nullopt},
      {"steep line", 40, 0, 0, 8, 30, 1, SecondBreakdownLine{20, 5, 20.0001, 1}},
      {"shallow line", 40, 0, 0, 8, 30, 1, SecondBreakdownLine{1, 5, 1e300, 4.9}},
      {"line far away", 40, 0, 0, 8, 30, 1, SecondBreakdownLine{1e-300, 1e300, 1e300, 1e-300}},
  };
  for (const auto& r : rows) {
    AnalysisInputs in = StageInputs(r.vcc, r.ro, r.vsat, r.devices);
    in.icMax = 10;
    in.deratedPc = 50;
    in.vceo = 100;
    in.secondBreakdown = r.sb;
    try {
      EXPECT_TRUE(AllNumbers(AnalyseLoad(in, r.load, r.phaseDeg))) << r.what;
    } catch (const CalcError& e) {
      ADD_FAILURE() << r.what << ": " << e.Message().toStdString();
    }
    for (const PhasePoint& p : SweepPhase(in, r.load, 3)) {
      EXPECT_FALSE(std::isnan(p.ppk) || std::isnan(p.epdr)) << r.what;
    }
  }
}

}  // namespace
}  // namespace korvane
