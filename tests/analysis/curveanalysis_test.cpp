// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysisfigures.h"
#include "analysis/curveanalysis.h"
#include "analysis/drivecycle.h"
#include "analysis/harmonicload.h"
#include "analysis/loadanalysis.h"
#include "analysis/soa.h"
#include "speaker/thielesmall.h"
#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::Relative;
using testing_support::StageInputs;

// A stage with everything that shapes the figures switched on: bias, emitter resistors, a Vbe
// spread, a rail running high, an unregulated supply, overdrive and a second-breakdown line.
AnalysisInputs FullStage() {
  AnalysisInputs in = StageInputs(40, 0.5, 2, 2);
  in.mainsTolPct = 10;
  in.regulated = false;
  in.emitterRe = 0.22;
  in.iq = 0.1;
  in.dvbe = 0.02;
  in.overdriveDb = 3;
  in.secondBreakdown = SecondBreakdownLine{30, 5, 100, 0.8};
  in.sbDerating = 100.0 / 235;
  in.icMax = 15;
  in.pc25 = 150;
  in.deratedPc = 100;
  in.rthJC = 0.83;
  in.tjMax = 150 * 0.83 + 25;
  in.tjDesign = in.tjMax - 25;
  in.tempLimit = 40;
  return in;
}

// Every figure the outputs carry, by the table's own readers.
void ExpectSameFigures(const LoadFigures& actual, const LoadFigures& expected, const char* what) {
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (!info.number) continue;
    const double a = info.number(actual);
    const double e = info.number(expected);
    if (std::isnan(e)) {
      EXPECT_TRUE(std::isnan(a)) << what << ": " << info.windowCaption;
    } else {
      EXPECT_EQ(a, e) << what << ": " << static_cast<int>(info.figure);
    }
  }
  EXPECT_EQ(actual.verdict.safe, expected.verdict.safe) << what;
  EXPECT_EQ(actual.verdict.margin, expected.verdict.margin) << what;
}

// A curve of one point is the single-angle analysis at its |Z|∠φ, figure for figure, wherever the
// output is a sine; clipped, where the load is resistive, since its harmonics see the same |Z|.
// (A reactive point's harmonics see its one impedance, the curve's end value, where the single
// angle's series circuit gives them R + jk·X.)
TEST(CurveAnalysis, OnePointGivesTheSingleAngleFigures) {
  AnalysisInputs in = FullStage();
  in.overdriveDb = 0;
  for (const double phase : {0.0, 35.0, -60.0}) {
    const CurveAnalysis curve = AnalyseCurve(in, ImpedanceCurve({{120, 6, phase}}));
    ExpectSameFigures(curve.load, AnalyseLoad(in, 6, phase), "one point");
    ASSERT_EQ(curve.curve.points.size(), 1U);
    EXPECT_EQ(curve.curve.points[0].ppk, curve.load.peak.watts);
    EXPECT_EQ(curve.curve.points[0].epdr, curve.load.epdr);
  }
  in.overdriveDb = 3;
  ExpectSameFigures(AnalyseCurve(in, ImpedanceCurve({{120, 6, 0}})).load, AnalyseLoad(in, 6, 0),
                    "one resistive point, clipped");
}

// Clipped, each harmonic of a curve point sees the curve at its own frequency. Through a curve
// that is a series R-L circuit, that is what the single angle's closed form gives: the figures
// agree to the curve's interpolation between its points (2000 of them over six decades).
TEST(CurveAnalysis, ClippedHarmonicsThroughAnRlCurveAreTheCircuits) {
  const double r = 6;
  const double henries = r / (2 * kPi * 200);  // ωL = R at 200 Hz
  std::vector<ImpedancePoint> points;
  for (int k = 0; k < 2000; ++k) {
    const double hz = std::pow(10.0, 6.0 * k / 1999);
    const double x = 2 * kPi * hz * henries;
    points.push_back({hz, std::hypot(r, x), std::atan2(x, r) * 180 / kPi});
  }
  AnalysisInputs in = FullStage();
  in.overdriveDb = 6;
  in.icMax = 1e6;
  in.secondBreakdown.reset();
  const ImpedanceCurve curve(points);
  for (const double hz : {50.0, 200.0, 1000.0}) {
    const ImpedancePoint at = curve.At(hz);
    const LoadFigures single = AnalyseLoad(in, at.ohms, at.phaseDeg);
    const StageAnalysis point = AnalyseStage(in, at.ohms, at.phaseDeg,
                                             std::make_shared<const HarmonicLoad>(HarmonicLoadOf(
                                                 curve, hz, at.ohms, at.phaseDeg * kPi / 180)));
    EXPECT_LT(Relative(point.figures.peak.watts, single.peak.watts), 1e-6) << hz;
    EXPECT_LT(Relative(point.figures.worstMean.watts, single.worstMean.watts), 1e-6) << hz;
  }
}

// The clipped current through a curve: the drive's odd harmonics, their coefficients taken here by
// quadrature, each of the lower ones through the curve at its frequency and the rest through the
// series circuit, here the point's own resistance.
TEST(CurveAnalysis, ClippedCurrentIsTheHarmonicsThroughTheCurve) {
  // 8 Ω at 100 Hz falling to 2 Ω from 250 Hz: the third harmonic up sees a quarter of the |Z|.
  const ImpedanceCurve curve({{100, 8, 0}, {250, 2, 0}, {1e5, 2, 0}});
  StageParams params = StageFor(StageInputs(30, 0, 0), 8, 0, Conditions::Peak);
  params.harmonics = std::make_shared<const HarmonicLoad>(HarmonicLoadOf(curve, 100, 8, 0));
  const OutputStage stage(params);
  const double drive = 2 * stage.VpMax();
  const DriveCycle cycle(stage, drive, stage.VpMax());
  // b_k = (1/π)·∫ v(θ)·sin kθ dθ over the cycle, by the midpoint rule on 200 000 steps.
  constexpr int kSteps = 200000;
  std::vector<double> b(kHighestCorrectedHarmonic + 1, 0.0);
  for (int s = 0; s < kSteps; ++s) {
    const double theta = 2 * kPi * (s + 0.5) / kSteps;
    const double v = cycle.Output(theta);
    for (int k = 3; k <= kHighestCorrectedHarmonic; k += 2) {
      b[std::size_t(k)] += v * std::sin(k * theta) * 2 / kSteps;
    }
  }
  for (const double theta : {0.1, 0.7, 1.3, 2.0, 2.9, 4.0}) {
    double expected = cycle.Output(theta) / 8;
    for (int k = 3; k <= kHighestCorrectedHarmonic; k += 2) {
      expected += b[std::size_t(k)] * std::sin(k * theta) * (1 / curve.At(k * 100).ohms - 1.0 / 8);
    }
    EXPECT_NEAR(cycle.Current(theta), expected, 1e-8 * drive / 8) << theta;
  }
}

// A series R-L load at the frequency where ωL = R: |Z| = R√2 at 45°, where Howard's EPDR is
// |Z|/(2√2) = R/2; Ppk there is the ideal stage's Vcc²/(4·EPDR).
TEST(CurveAnalysis, SeriesRlAtItsCornerHasEpdrOfHalfR) {
  const double r = 4;
  const double corner = 1000;
  std::vector<ImpedancePoint> points;
  for (const double hz : {20.0, 200.0, corner, 5000.0, 20000.0}) {
    const double x = r * hz / corner;
    points.push_back({hz, std::hypot(r, x), std::atan2(x, r) * 180 / kPi});
  }
  const AnalysisInputs in = StageInputs(30, 0, 0);
  const CurveAnalysis result = AnalyseCurve(in, ImpedanceCurve(points));
  const CurveFigurePoint& at = result.curve.points[2];
  EXPECT_LT(Relative(at.epdr, r / 2), 1e-14);
  EXPECT_LT(Relative(at.ppk, 900 / (4 * (r / 2))), 1e-12);
  // The curve's figures point at the points where each worst lies, and the load's are those.
  for (const CurveFigurePoint& p : result.curve.points) {
    EXPECT_GE(p.epdr, result.curve.MinEpdr());
    EXPECT_LE(p.ppk, result.curve.MaxPpk());
    EXPECT_LE(p.worstMeanWatts, result.curve.WorstMeanWatts());
  }
  EXPECT_EQ(result.load.epdr, result.curve.MinEpdr());
  EXPECT_EQ(result.load.peak.watts, result.curve.MaxPpk());
  EXPECT_EQ(result.load.worstMean.watts, result.curve.WorstMeanWatts());
}

// Each figure of a curve load is its own worst over the curve, the heat sink is sized for the
// worst mean of any frequency, and the verdict is safe only where every frequency is.
TEST(CurveAnalysis, EachFigureTakesItsWorstAndOneUnsafePointFailsTheLoad) {
  AnalysisInputs in = FullStage();
  in.overdriveDb = 0;  // each point's figures are then its single angle's
  // 8 Ω resistive, 2.5 Ω resistive (the largest current), 8 Ω at 70° (the lowest EPDR).
  const ImpedanceCurve curve({{30, 8, 0}, {80, 2.5, 0}, {300, 8, 70}});
  const LoadFigures at8 = AnalyseLoad(in, 8, 0);
  const LoadFigures at2 = AnalyseLoad(in, 2.5, 0);
  const LoadFigures at70 = AnalyseLoad(in, 8, 70);
  // The current limit between the 8 Ω loads' peaks and the 2.5 Ω load's.
  in.icMax = (at8.verdict.worstPoint.ic + at2.peak.point.ic) / 2;
  const CurveAnalysis result = AnalyseCurve(in, curve);
  const CurveFigures& c = result.curve;
  EXPECT_EQ(c.MinEpdrHz(), 300);
  EXPECT_EQ(result.load.epdr, at70.epdr);
  EXPECT_EQ(result.load.peak.watts, std::max({at8.peak.watts, at2.peak.watts, at70.peak.watts}));
  EXPECT_EQ(result.load.worstMean.watts,
            std::max({at8.worstMean.watts, at2.worstMean.watts, at70.worstMean.watts}));
  EXPECT_EQ(result.load.vpMax, at2.vpMax);  // the worst point's rating
  EXPECT_EQ(result.load.offDeviceVceMax,
            std::max({at8.offDeviceVceMax, at2.offDeviceVceMax, at70.offDeviceVceMax}));
  // The 2.5 Ω point's current leaves the area; it is the load's verdict and the chart's
  // trajectory, and the others are judged at the same Tc.
  EXPECT_FALSE(c.points[1].verdict.safe);
  EXPECT_EQ(c.WorstHz(), 80);
  EXPECT_FALSE(result.load.verdict.safe);
  EXPECT_EQ(result.load.stage.loadOhms, 2.5);
  // Tc from the worst mean of any frequency, on the user's own heat sink.
  EXPECT_DOUBLE_EQ(result.load.tc, in.tempLimit + c.WorstMeanWatts() * in.rthCA);
}

// The costly half kept: a change of the ratings or the heat sink leaves every point's stage as it
// was, and finishing the kept stages gives what the whole analysis gives; a change of the stage
// does not.
TEST(CurveAnalysis, KeptStagesFinishAsTheWholeAnalysis) {
  const AnalysisInputs in = FullStage();
  const ImpedanceCurve curve({{30, 8, 10}, {80, 3, -20}, {300, 8, 70}});
  const CurveStages stages = AnalyseCurveStages(in, curve);
  AnalysisInputs cooler = in;
  cooler.rthCA = 0.2;
  cooler.icMax = 8;
  cooler.tempLimit = 30;
  ASSERT_TRUE(SameStage(in, cooler));
  ExpectSameFigures(FinishCurve(cooler, stages).load, AnalyseCurve(cooler, curve).load,
                    "finished from kept stages");
  for (const auto& change : std::vector<std::function<void(AnalysisInputs&)>>{
           [](AnalysisInputs& a) { a.iq = 0.2; },
           [](AnalysisInputs& a) { a.overdriveDb = 1; },
           [](AnalysisInputs& a) { a.mainsTolPct = 0; },
           [](AnalysisInputs& a) { a.secondBreakdown->i2 = 0.7; },
           [](AnalysisInputs& a) { a.secondBreakdown.reset(); },
       }) {
    AnalysisInputs other = in;
    change(other);
    EXPECT_FALSE(SameStage(in, other));
  }
}

// Every figure of a curve, point by point, and where each worst lies.
void ExpectSameCurve(const CurveFigures& actual, const CurveFigures& expected, const char* what) {
  ASSERT_EQ(actual.points.size(), expected.points.size()) << what;
  for (std::size_t k = 0; k < actual.points.size(); ++k) {
    const CurveFigurePoint& a = actual.points[k];
    const CurveFigurePoint& e = expected.points[k];
    EXPECT_EQ(a.hz, e.hz) << what << " point " << k;
    EXPECT_EQ(a.epdr, e.epdr) << what << " point " << k;
    EXPECT_EQ(a.ppk, e.ppk) << what << " point " << k;
    EXPECT_EQ(a.worstMeanWatts, e.worstMeanWatts) << what << " point " << k;
    EXPECT_EQ(a.verdict.safe, e.verdict.safe) << what << " point " << k;
    EXPECT_EQ(a.verdict.margin, e.verdict.margin) << what << " point " << k;
    EXPECT_EQ(a.verdict.firstLimit, e.verdict.firstLimit) << what << " point " << k;
    EXPECT_EQ(a.verdict.leaveVp, e.verdict.leaveVp) << what << " point " << k;
    EXPECT_EQ(a.verdict.excessPercent, e.verdict.excessPercent) << what << " point " << k;
  }
  EXPECT_EQ(actual.worstIndex, expected.worstIndex) << what;
  EXPECT_EQ(actual.worstMeanIndex, expected.worstMeanIndex) << what;
  EXPECT_EQ(actual.tjPeak, expected.tjPeak) << what;
}

// Analyse keeps each curve's stages for the next call. A change that leaves them as they were
// (a rating, the heat sink, a temperature, a load without a curve) only finishes them, figure for
// figure what a fresh analysis gives; a change of the stage, or of a curve's points, works that
// curve's out again.
TEST(CurveAnalysis, AnalyseKeepsCurveStagesWhileTheStageStaysTheSame) {
  AnalysisInputs in = FullStage();
  in.loads = {8, 0, 0};
  in.curves[1] = ImpedanceCurve({{30, 8, 10}, {80, 3, -20}, {300, 8, 70}});
  in.curves[2] = ImpedanceCurve({{50, 6, 40}, {500, 4, 0}, {5000, 12, 60}});
  KeptCurveStages kept;
  Analyse(in, kept);
  ASSERT_FALSE(kept[0]);
  ASSERT_TRUE(kept[1] && kept[2]);
  ASSERT_TRUE(EveryCurveKept(in, kept));

  using Change = std::function<void(AnalysisInputs&)>;
  struct Row {
    const char* what;
    Change change;
    std::array<bool, 2> keeps;  // the second and third loads' stages
  };
  const std::vector<Row> rows{
      {"RthCA", [](AnalysisInputs& a) { a.rthCA = 0.1; }, {true, true}},
      {"IcMax", [](AnalysisInputs& a) { a.icMax = 6; }, {true, true}},
      {"Vceo", [](AnalysisInputs& a) { a.vceo = 60; }, {true, true}},
      {"ambient and derated Pc",
       [](AnalysisInputs& a) {
         a.tempLimit = 60;
         a.deratedPc = 60;
       },
       {true, true}},
      {"Pc25 and RthJC",
       [](AnalysisInputs& a) { testing_support::SetRatings(a, 100, 1.2); },
       {true, true}},
      {"S/b derating", [](AnalysisInputs& a) { a.sbDerating = 1; }, {true, true}},
      {"shared sink",
       [](AnalysisInputs& a) {
         a.rthCs = 0.3;
         a.rthSa = 0.2;
         a.channels = 2;
       },
       {true, true}},
      {"design Tj", [](AnalysisInputs& a) { a.tjDesign = 90; }, {true, true}},
      {"phase and a plain load",
       [](AnalysisInputs& a) {
         a.phaseDeg = -30;
         a.loads[0] = 4;
       },
       {true, true}},
      {"with a transient impedance",
       [](AnalysisInputs& a) {
         a.zthFoster = {{0.1, 1e-3}, {0.23, 0.01}, {0.5, 0.1}};
       },
       {true, true}},
      {"Vcc", [](AnalysisInputs& a) { a.vcc = 45; }, {false, false}},
      {"mains", [](AnalysisInputs& a) { a.mainsTolPct = 5; }, {false, false}},
      {"Ro", [](AnalysisInputs& a) { a.supplyRo = 0.3; }, {false, false}},
      {"regulated", [](AnalysisInputs& a) { a.regulated = true; }, {false, false}},
      {"Vsat", [](AnalysisInputs& a) { a.vsat = 1.5; }, {false, false}},
      {"N", [](AnalysisInputs& a) { a.devices = 3; }, {false, false}},
      {"Re", [](AnalysisInputs& a) { a.emitterRe = 0.33; }, {false, false}},
      {"Iq", [](AnalysisInputs& a) { a.iq = 0.2; }, {false, false}},
      {"Vbe spread", [](AnalysisInputs& a) { a.dvbe = 0.01; }, {false, false}},
      {"overdrive", [](AnalysisInputs& a) { a.overdriveDb = 1; }, {false, false}},
      {"S/b line", [](AnalysisInputs& a) { a.secondBreakdown->i2 = 0.7; }, {false, false}},
      {"no S/b line", [](AnalysisInputs& a) { a.secondBreakdown.reset(); }, {false, false}},
      {"one curve's point",
       [](AnalysisInputs& a) {
         a.curves[2] = ImpedanceCurve({{50, 6, 40}, {500, 4.5, 0}});
       },
       {true, false}},
  };
  for (const Row& row : rows) {
    AnalysisInputs changed = in;
    row.change(changed);
    KeptCurveStages mine = kept;
    const AnalysisResult result = Analyse(changed, mine);
    const AnalysisResult fresh = Analyse(changed);
    EXPECT_EQ(EveryCurveKept(changed, kept), row.keeps[0] && row.keeps[1]) << row.what;
    for (std::size_t k = 1; k < kLoadCount; ++k) {
      ExpectSameFigures(*result.loads[k], *fresh.loads[k], row.what);
      ExpectSameCurve(*result.curves[k], *fresh.curves[k], row.what);
      ASSERT_TRUE(mine[k]) << row.what;
      // Handed back: the kept stages where they fit, else the new ones, which then fit.
      EXPECT_EQ(mine[k]->stages == kept[k]->stages, row.keeps[k - 1]) << row.what << " " << k;
      EXPECT_TRUE(StagesFit(*mine[k], changed, *changed.curves[k])) << row.what << " " << k;
    }
  }
  // A load that loses its curve loses its stages.
  AnalysisInputs plain = in;
  plain.curves[2].reset();
  KeptCurveStages mine = kept;
  Analyse(plain, mine);
  EXPECT_TRUE(mine[1] && !mine[2]);
}

// Analyse takes a load's curve in place of its |Z| and φ, even where its Rl-n is 0; the other
// loads are analysed as before.
TEST(CurveAnalysis, AnalyseUsesACurveWhereALoadHasOne) {
  AnalysisInputs in = StageInputs(30, 0, 0);
  in.loads = {8, 4, 0};
  in.phaseDeg = 30;
  in.curves[2] = ImpedanceCurve({{50, 6, 20}, {500, 5, -10}});
  const AnalysisResult result = Analyse(in);
  ASSERT_TRUE(result.loads[0] && result.loads[1] && result.loads[2]);
  EXPECT_FALSE(result.curves[0] || result.curves[1]);
  ASSERT_TRUE(result.curves[2]);
  EXPECT_EQ(result.curves[2]->points.size(), 2U);
  ExpectSameFigures(*result.loads[0], AnalyseLoad(in, 8, 30), "load without a curve");
  ExpectSameFigures(*result.loads[2], AnalyseCurve(in, *in.curves[2]).load, "load with a curve");
}

// A stage for the junction's temperature in time: a four-element network (RthJC 0.8 °C/W), bias,
// two devices, the supply's drop; regulated, so that peak and sustained conditions are one stage.
AnalysisInputs InTime(double rthCA) {
  AnalysisInputs in = StageInputs(40, 0.2, 2, 2);
  in.iq = 0.05;
  in.emitterRe = 0.22;
  in.zthFoster = {{0.05, 2e-4}, {0.15, 3e-3}, {0.3, 0.03}, {0.3, 0.3}};
  testing_support::SetRatings(in, 150, 0.8);
  in.tempLimit = 40;
  in.rthCA = rthCA;
  return in;
}

// A curve of one point with a transient thermal impedance gives the single angle's thermal
// figures at the point's frequency. Without a heat sink's rise the case is the ambient for both
// (one angle takes it at each level's own mean, a curve at the load's Tc), so they agree exactly.
TEST(CurveAnalysis, OnePointInTimeIsTheSingleAngleAtItsFrequency) {
  struct Row {
    double hz;
    double phaseDeg;
    double overdriveDb;
  };
  for (const Row& row : {Row{20, 0, 0}, Row{200, -60, 0}, Row{1000, 45, 0}, Row{50, 0, 3}}) {
    AnalysisInputs in = InTime(0);
    in.overdriveDb = row.overdriveDb;
    in.freqHz = row.hz;
    const FosterNetwork zth(in.zthFoster);
    const LoadFigures single = AnalyseLoad(in, 4, row.phaseDeg, &zth);
    const CurveAnalysis curve = AnalyseCurve(in, ImpedanceCurve({{row.hz, 4, row.phaseDeg}}), &zth);
    ASSERT_TRUE(curve.load.thermal && single.thermal) << row.hz;
    const LoadThermal& c = *curve.load.thermal;
    const LoadThermal& s = *single.thermal;
    EXPECT_EQ(c.freqHz, row.hz);
    EXPECT_EQ(c.tjPeak, s.tjPeak) << row.hz;
    EXPECT_EQ(c.drive, s.drive) << row.hz;
    EXPECT_EQ(c.tjMean, s.tjMean) << row.hz;
    EXPECT_EQ(c.tc, s.tc) << row.hz;
    EXPECT_EQ(c.safe, s.safe) << row.hz;
    ASSERT_EQ(c.period.size(), s.period.size()) << row.hz;
    EXPECT_EQ(c.period[c.period.size() / 3].tj, s.period[s.period.size() / 3].tj) << row.hz;
    ASSERT_EQ(c.pulsed.size(), s.pulsed.size());
    EXPECT_EQ(c.pulsed.back().pc, s.pulsed.back().pc) << row.hz;
    EXPECT_EQ(curve.curve.tjPeak, std::vector<double>{s.tjPeak});
    EXPECT_EQ(curve.curve.tjPeakMax, s.tjPeak);
    EXPECT_EQ(curve.curve.tjPeakMaxHz, row.hz);
    // Judged without the derated Pc, as one angle is with the network.
    EXPECT_EQ(curve.load.verdict.safe, single.verdict.safe) << row.hz;
    EXPECT_EQ(curve.load.verdict.margin, single.verdict.margin) << row.hz;
  }
}

// With a heat sink the case of every point is held at the load's Tc, the curve's hottest mean:
// far below every τ the junction follows the power, Tc + Ppk·RthJC; far above, it holds at its
// mean, Tc + P̄max·RthJC (the largest mean at the level that heats the case, so that is exact).
TEST(CurveAnalysis, InTimeTheCaseIsTheLoadsTc) {
  AnalysisInputs in = InTime(0.4);
  const FosterNetwork zth(in.zthFoster);
  const CurveAnalysis slow = AnalyseCurve(in, ImpedanceCurve({{1e-8, 4, 30}}), &zth);
  const LoadFigures& f = slow.load;
  EXPECT_LT(Relative(*slow.curve.tjPeakMax - f.tc, f.peak.watts * zth.Total()), 3e-6);
  const CurveAnalysis fast = AnalyseCurve(in, ImpedanceCurve({{1e11, 4, 30}}), &zth);
  EXPECT_LT(Relative(*fast.curve.tjPeakMax - fast.load.tc, fast.load.worstMean.watts * zth.Total()),
            1e-7);
  // One angle takes the case at each level's own mean, never hotter.
  in.freqHz = 1e-8;
  EXPECT_LE(AnalyseLoad(in, 4, 30, &zth).thermal->tjPeak, *slow.curve.tjPeakMax);
}

// A curve of one impedance at every frequency: Tj,pk falls with frequency as one angle's does, and
// the lowest frequency from which every point passes is the first point at or above the single
// angle's lowest safe frequency. The derated Pc, far below the peaks, no longer judges.
TEST(CurveAnalysis, FlatCurveInTimeFallsWithFrequency) {
  AnalysisInputs in = InTime(0);
  in.deratedPc = 20;
  const FosterNetwork zth(in.zthFoster);
  std::vector<ImpedancePoint> points;
  for (int k = 0; k < 25; ++k) points.push_back({5 * std::pow(4000.0, k / 24.0), 4, 45});
  const ImpedanceCurve flat(points);
  const LoadThermal single = *AnalyseLoad(in, 4, 45, &zth).thermal;
  // A Tj,max between the 50 Hz and 100 Hz figures.
  in.tjMax = (single.reported[3].tj + single.reported[4].tj) / 2;
  in.tjDesign = in.tjMax;
  const LoadThermal reference = *AnalyseLoad(in, 4, 45, &zth).thermal;
  ASSERT_TRUE(reference.lowestSafeHz);
  const double lowest = *reference.lowestSafeHz;

  ASSERT_FALSE(AnalyseCurve(in, flat).load.Safe()) << "the derated Pc refuses it";
  const CurveAnalysis result = AnalyseCurve(in, flat, &zth);
  const CurveFigures& c = result.curve;
  ASSERT_EQ(c.tjPeak.size(), points.size());
  for (std::size_t k = 1; k < c.tjPeak.size(); ++k) {
    EXPECT_LE(c.tjPeak[k], c.tjPeak[k - 1] * (1 + 1e-12)) << points[k].hz;
  }
  EXPECT_EQ(c.tjPeakMaxHz, 5);
  EXPECT_EQ(c.tjPeakMax, c.tjPeak.front());
  ASSERT_TRUE(c.lowestPassingHz);
  // The single angle's crossing is bisected to 1e-3 against its sweep's figure.
  EXPECT_GE(*c.lowestPassingHz, lowest / 1.002);
  for (const ImpedancePoint& p : points) {
    if (p.hz < *c.lowestPassingHz) {
      EXPECT_LT(p.hz, lowest * 1.002) << p.hz;
    }
  }
  // Every point's trajectory is inside without Pc; the load fails only on the low points' Tj.
  EXPECT_TRUE(result.load.verdict.safe);
  EXPECT_FALSE(result.load.Safe());
  const LoadThermal& t = *result.load.thermal;
  EXPECT_EQ(t.freqHz, 5);
  EXPECT_EQ(t.tjPeak, *c.tjPeakMax);
  EXPECT_FALSE(t.safe);
  EXPECT_EQ(t.lowestSafeHz, c.lowestPassingHz);
  ASSERT_EQ(t.sweep.size(), points.size());
  EXPECT_EQ(t.sweep[7].hz, points[7].hz);
  EXPECT_EQ(t.sweep[7].tj, c.tjPeak[7]);
  EXPECT_TRUE(t.reported.empty());

  // The top point failing leaves no passing frequency; so does a current limit every point
  // fails, however cool the junction.
  in.tjMax = c.tjPeak.back() - 0.5;
  EXPECT_FALSE(AnalyseCurve(in, flat, &zth).curve.lowestPassingHz);
  in.tjMax = c.tjPeak.front() + 10;
  in.icMax = 1;
  const CurveAnalysis limited = AnalyseCurve(in, flat, &zth);
  EXPECT_TRUE(limited.load.thermal->safe);
  EXPECT_FALSE(limited.curve.lowestPassingHz);
}

// A random loudspeaker curve of count points from 10 Hz to 20 kHz: a driver's Thiele-Small model
// in free air, a closed or a vented box, scaled; or a measurement's ragged walk, |Z| by up to 15 %
// and φ by up to 12° from one point to the next.
ImpedanceCurve RandomCurve(std::mt19937& random, int count) {
  const auto uniform = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random);
  };
  std::vector<ImpedancePoint> points;
  const auto hzAt = [&](int k) { return 10 * std::pow(2000.0, double(k) / (count - 1)); };
  if (random() % 3 == 0) {
    double ohms = uniform(2, 12);
    double phase = uniform(-60, 60);
    for (int k = 0; k < count; ++k) {
      points.push_back({hzAt(k), ohms, phase});
      ohms *= uniform(0.85, 1.15);
      phase = std::clamp(phase + uniform(-12, 12), -85.0, 85.0);
    }
    return ImpedanceCurve(points);
  }
  ThieleSmallModel m;
  m.re = uniform(1.5, 8);
  m.leMh = uniform(0.05, 1.5);
  m.fs = uniform(18, 80);
  m.qms = uniform(1.5, 9);
  m.qes = uniform(0.2, 0.9);
  m.box = std::array{Enclosure::FreeAir, Enclosure::Closed, Enclosure::Vented}[random() % 3];
  m.vasL = uniform(15, 150);
  m.vbL = uniform(8, 80);
  m.fb = uniform(20, 55);
  for (int k = 0; k < count; ++k) {
    const std::complex<double> z = ModelImpedance(m, hzAt(k));
    points.push_back({hzAt(k), std::abs(z), std::arg(z) * 180 / kPi});
  }
  return ImpedanceCurve(points);
}

// The verdicts of a curve's points, each judged as far as it takes to tell which limit it crosses
// first (what they are ranked by), and the load's, judged in full, against the cold searches:
// every limit's first crossing searched alone from the scan's sampled levels (a boundary of that
// one limit). The first of them (either on a tie within the search's tolerance), how far the
// worst level goes past it, the margin, whether safe and the largest Vce are the same to the last
// bit; the level where it leaves is the same to the search's tolerance (1e-10 relative) in full,
// and at or above it for a point. Random stages and curves, with ratings that the trajectories
// cross in every order, and a few with a transient impedance (the dissipation then left to the
// junction's temperature).
TEST(CurveAnalysis, FinishedVerdictsAreTheColdSearches) {
  std::mt19937 random(20261217);
  const auto uniform = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random);
  };
  constexpr double kTolerance = 1e-10;
  constexpr double kNone = std::numeric_limits<double>::infinity();
  int unsafe = 0;
  int several = 0;
  for (int trial = 0; trial < 32; ++trial) {
    AnalysisInputs in =
        StageInputs(uniform(25, 60), uniform(0, 0.4), uniform(0.3, 2), double(1 + random() % 3));
    in.mainsTolPct = uniform(0, 10);
    in.regulated = random() % 2 == 0;
    in.emitterRe = uniform(0, 0.47);
    in.iq = uniform(0, 0.15);
    in.dvbe = uniform(0, 0.02);
    in.overdriveDb = random() % 3 == 0 ? 0 : uniform(0.5, 6);
    const double i1 = uniform(2, 8);
    in.secondBreakdown =
        SecondBreakdownLine{uniform(15, 30), i1, uniform(60, 120), i1 * uniform(0.08, 0.3)};
    in.sbDerating = uniform(0, 0.8);
    in.icMax = in.vcc / (in.devices * uniform(2, 20));
    in.deratedPc = in.vcc * in.vcc / (in.devices * uniform(8, 40));
    in.vceo = in.vcc * uniform(1.6, 2.4);
    in.rthCA = uniform(0, 1);
    in.tempLimit = uniform(25, 50);
    if (trial % 4 == 3) in.zthFoster = {{0.2, 1e-3}, {0.3, 0.01}, {0.5, 0.1}};
    const std::optional<FosterNetwork> zth =
        in.zthFoster.empty() ? std::nullopt : std::optional(FosterNetwork(in.zthFoster));
    const CurveStages stages = AnalyseCurveStages(in, RandomCurve(random, 32));
    const CurveAnalysis result = FinishCurve(in, stages, zth ? &*zth : nullptr);
    const SoaBoundary& b = result.load.derated;
    const double pc = zth ? kNone : b.Pc();
    // Each limit alone.
    const std::array<SoaBoundary, 4> alone{
        SoaBoundary(b.IcMax(), kNone, kNone, std::nullopt, 1),
        SoaBoundary(kNone, pc, kNone, std::nullopt, 1),
        SoaBoundary(kNone, kNone, kNone, b.SecondBreakdown(), b.SecondBreakdownFactor()),
        SoaBoundary(kNone, kNone, b.Vceo(), std::nullopt, 1),
    };
    for (std::size_t k = 0; k < stages.stages.size(); ++k) {
      const StageAnalysis& point = stages.stages[k];
      const OutputStage stage(point.figures.stage);
      const DriveRange range = PeakRangeOf(in, point.figures);
      const SoaBoundary all(b.IcMax(), pc, b.Vceo(), b.SecondBreakdown(),
                            b.SecondBreakdownFactor());
      const SoaVerdict whole = JudgeTrajectory(stage, range, all, point.stresses);
      std::vector<SoaVerdict> crossings;
      for (const SoaBoundary& boundary : alone) {
        const SoaVerdict v = JudgeTrajectory(stage, range, boundary, point.stresses);
        if (!v.safe) crossings.push_back(v);
      }
      std::stable_sort(
          crossings.begin(), crossings.end(),
          [](const SoaVerdict& x, const SoaVerdict& y) { return x.leaveVp < y.leaveVp; });
      const auto expectCold = [&](const SoaVerdict& actual, bool full, const char* what) {
        const auto where = [&] { return std::to_string(trial) + " " + std::to_string(k) + what; };
        EXPECT_EQ(actual.safe, crossings.empty()) << where();
        EXPECT_EQ(actual.margin, whole.margin) << where();
        EXPECT_EQ(actual.worstLimit, whole.worstLimit) << where();
        EXPECT_EQ(actual.vceMax, whole.vceMax) << where();
        if (crossings.empty()) return;
        const SoaVerdict& first = crossings[0];
        const bool tied = crossings.size() > 1 && crossings[1].leaveVp - first.leaveVp <=
                                                      2 * kTolerance * crossings[1].leaveVp;
        if (!tied) {
          EXPECT_EQ(actual.firstLimit, first.firstLimit) << where();
        }
        const auto same =
            std::find_if(crossings.begin(), crossings.end(),
                         [&](const SoaVerdict& v) { return v.firstLimit == actual.firstLimit; });
        ASSERT_NE(same, crossings.end()) << where();
        EXPECT_EQ(actual.excessPercent, same->excessPercent) << where();
        const double tolerance = kTolerance * std::max(actual.leaveVp, same->leaveVp);
        EXPECT_GE(actual.leaveVp, same->leaveVp - tolerance) << where();
        if (full) {
          EXPECT_LE(actual.leaveVp, same->leaveVp + tolerance) << where();
        }
      };
      expectCold(whole, true, " in full");
      expectCold(result.curve.points[k].verdict, false, " as a point");
      if (k == result.curve.worstIndex) {
        EXPECT_EQ(result.load.verdict.leaveVp, whole.leaveVp) << trial;
        EXPECT_EQ(result.load.verdict.firstLimit, whole.firstLimit) << trial;
      }
      unsafe += crossings.empty() ? 0 : 1;
      several += crossings.size() > 1 ? 1 : 0;
    }
  }
  // The table reaches what it is for: many unsafe points, many of them past several limits.
  EXPECT_GT(unsafe, 300);
  EXPECT_GT(several, 150);
}

// Analyse hands the network to a curve load; without one the curve's thermal figures stay empty.
TEST(CurveAnalysis, AnalyseFillsTheCurvesTjOnlyWithANetwork) {
  AnalysisInputs in = InTime(0.3);
  in.curves[0] = ImpedanceCurve({{30, 6, 20}, {300, 4, -30}, {3000, 9, 50}});
  const AnalysisResult with = Analyse(in);
  ASSERT_TRUE(with.curves[0] && with.loads[0]->thermal);
  EXPECT_EQ(with.curves[0]->tjPeak.size(), 3U);
  EXPECT_TRUE(with.curves[0]->tjPeakMax);
  in.zthFoster.clear();
  const AnalysisResult without = Analyse(in);
  EXPECT_TRUE(without.curves[0]->tjPeak.empty());
  EXPECT_FALSE(without.curves[0]->tjPeakMax || without.curves[0]->lowestPassingHz);
  EXPECT_FALSE(without.loads[0]->thermal);
}

}  // namespace
}  // namespace korvane
