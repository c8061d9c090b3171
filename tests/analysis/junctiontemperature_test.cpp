// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/junctiontemperature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/loadanalysis.h"
#include "analysis/thermalimpedance.h"
#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::Relative;
using testing_support::StageInputs;

// A four-element network of a TO-3P-sized device, RthJC = 0.8 °C/W.
FosterNetwork FourElements() {
  return FosterNetwork({{0.05, 2e-4}, {0.15, 3e-3}, {0.3, 0.03}, {0.3, 0.3}});
}

// The pulse train's closed form: a pulse of P for tp every T, the rise at the end of the pulse,
//   ΔT = P·Σ R_i·(1 − e^(−tp/τ_i)) / (1 − e^(−T/τ_i)).
double PulseTrainRise(const FosterNetwork& zth, double watts, double tp, double period) {
  double sum = 0;
  for (const FosterElement& e : zth.Elements()) {
    sum += e.r * -std::expm1(-tp / e.tau) / -std::expm1(-period / e.tau);
  }
  return watts * sum;
}

TEST(JunctionTemperature, PulseTrainsAgainstTheClosedForm) {
  struct Row {
    double tp;      // s
    double period;  // s
    int piecesOn;   // the pulse cut into this many pieces, the gap into as many again
  };
  const Row rows[] = {
      {1e-3, 2e-3, 1},
      {1e-3, 50e-3, 1},
      {5e-3, 50e-3, 7},
      {0.2, 0.25, 3},
      // Far faster than every τ: the rise settles at the mean; far slower: the full P·RthJC.
      {1e-7, 2e-7, 1},
      {100, 1000, 2},
  };
  const FosterNetwork zth = FourElements();
  constexpr double kWatts = 120;
  for (const Row& row : rows) {
    const double hz = 1 / row.period;
    const double on = 2 * kPi * row.tp / row.period;
    std::vector<PowerPiece> pieces;
    for (int k = 0; k < row.piecesOn; ++k)
      pieces.push_back({on / row.piecesOn, kWatts, kWatts, kWatts});
    for (int k = 0; k < row.piecesOn; ++k)
      pieces.push_back({(2 * kPi - on) / row.piecesOn, 0, 0, 0});
    const std::vector<double> rise = PeriodicRise(zth, pieces, hz);
    const double atPulseEnd = rise[static_cast<std::size_t>(row.piecesOn) - 1];
    EXPECT_LT(Relative(atPulseEnd, PulseTrainRise(zth, kWatts, row.tp, row.period)), 1e-12)
        << row.tp << " s every " << row.period << " s";
    // The hottest moment is the pulse's end.
    EXPECT_EQ(*std::max_element(rise.begin(), rise.end()), atPulseEnd);
    // A piece into the gap each element has decayed from there by its own τ.
    const double gap = (row.period - row.tp) / row.piecesOn;
    double decayed = 0;
    for (const FosterElement& e : zth.Elements()) {
      decayed += PulseTrainRise(FosterNetwork({{e.r, e.tau}}), kWatts, row.tp, row.period) *
                 std::exp(-gap / e.tau);
    }
    const double intoGap = rise[static_cast<std::size_t>(row.piecesOn)];
    EXPECT_LT(std::fabs(intoGap - decayed), 1e-12 * atPulseEnd)
        << row.tp << " s every " << row.period << " s";
  }
}

// A ramp, the power quadratic pieces are exact for: p = P·θ/2π, then the closed form of a
// first-order lag driven by a sawtooth (one element), at a few ratios of τ to the period.
TEST(JunctionTemperature, SawtoothThroughOneElement) {
  constexpr double kWatts = 50;
  for (double ftau : {1e-6, 1e-3, 0.1, 1.0, 30.0, 1e4}) {
    const FosterNetwork zth({{0.7, ftau / 100}});
    const double tau = ftau / 100;
    const double period = 0.01;
    std::vector<PowerPiece> pieces;
    constexpr int kPieces = 5;
    for (int k = 0; k < kPieces; ++k) {
      const double a = kWatts * k / kPieces;
      const double b = kWatts * (k + 1) / kPieces;
      pieces.push_back({2 * kPi / kPieces, a, (a + b) / 2, b});
    }
    // Periodic state of τθ' + θ = R·P·t/T: θ = R·P·(t − τ)/T + C·e^(−t/τ); θ(0) = θ(T⁻) gives
    // C = R·P/(1 − e^(−T/τ)), so at the end of the ramp θ = R·P·((T − τ)/T + D/(1 − D)),
    // D = e^(−T/τ).
    const double d = std::exp(-period / tau);
    const double expected = 0.7 * kWatts * ((period - tau) / period + d / (1 - d));
    const std::vector<double> rise = PeriodicRise(zth, pieces, 1 / period);
    EXPECT_LT(Relative(rise.back(), expected), 1e-9) << ftau;
  }
}

class ThermalLimits : public ::testing::Test {
 protected:
  // A stage with its supply's drop (regulated, so peak and sustained conditions are one stage),
  // bias and two devices.
  static AnalysisInputs Inputs() {
    AnalysisInputs in = StageInputs(40, 0.2, 2, 2);
    in.iq = 0.05;
    in.emitterRe = 0.22;
    in.zthFoster = FourElements().Elements();
    testing_support::SetRatings(in, 150, 0.8);
    in.tempLimit = 40;
    return in;
  }
};

// The limits in frequency: far above every τ the junction holds at its mean, Tc + P̄·RthJC; far
// below it follows the power, Tc + Ppk·RthJC.
TEST_F(ThermalLimits, HighAndLowFrequencies) {
  struct Row {
    double phaseDeg;
    double rthCA;
  };
  for (const Row& row : {Row{0, 0.4}, Row{45, 0.4}, Row{-60, 0}, Row{70, 0.25}}) {
    AnalysisInputs in = Inputs();
    in.rthCA = row.rthCA;
    const FosterNetwork zth = FourElements();
    const LoadFigures plain = AnalyseLoad(in, 4, row.phaseDeg);

    in.freqHz = 1e11;
    const LoadFigures high = AnalyseLoad(in, 4, row.phaseDeg, &zth);
    ASSERT_TRUE(high.thermal);
    // The case's Tc and the junction's mean both follow the mean dissipation, which is largest at
    // the same drive level: Ta + P̄max·(RthCA + RthJC).
    const double mean = plain.tc + plain.worstMean.watts * zth.Total();
    EXPECT_LT(Relative(high.thermal->tjPeak, mean), 1e-7) << row.phaseDeg;
    EXPECT_LT(Relative(high.thermal->tjMean, mean), 1e-7) << row.phaseDeg;

    if (row.rthCA != 0) continue;
    // With the case at the ambient (no heat sink drop), the slow limit is the peak dissipation;
    // the hottest moment is the vertex of a parabola through samples 1/256 of a period apart,
    // within a few 1e-6 where the peak sits at a bend of the device's laws.
    in.freqHz = 1e-8;
    const LoadFigures low = AnalyseLoad(in, 4, row.phaseDeg, &zth);
    EXPECT_LT(Relative(low.thermal->tjPeak - in.tempLimit, plain.peak.watts * zth.Total()), 3e-6)
        << row.phaseDeg;
  }
}

TEST_F(ThermalLimits, TjPeakFallsWithFrequencyAndTheLowestSafeFrequencyIsItsCrossing) {
  AnalysisInputs in = Inputs();
  in.rthCA = 0.3;
  const FosterNetwork zth = FourElements();
  const LoadFigures f = AnalyseLoad(in, 4, 45, &zth);
  ASSERT_TRUE(f.thermal);
  const LoadThermal& t = *f.thermal;
  // A Tj,max between the 5 Hz and 20 kHz figures puts the crossing inside the sweep.
  ASSERT_GT(t.reported.front().tj, t.reported.back().tj);
  for (std::size_t k = 1; k < t.sweep.size(); ++k) {
    EXPECT_LE(t.sweep[k].tj, t.sweep[k - 1].tj * (1 + 1e-12)) << t.sweep[k].hz;
  }
  in.tjMax = (t.reported[3].tj + t.reported[4].tj) / 2;  // between 50 and 100 Hz
  in.tjDesign = in.tjMax;
  const LoadFigures g = AnalyseLoad(in, 4, 45, &zth);
  ASSERT_TRUE(g.thermal->lowestSafeHz);
  const double lowest = *g.thermal->lowestSafeHz;
  EXPECT_GT(lowest, 50);
  EXPECT_LT(lowest, 100);
  // Passing at the figure, failing 0.2 % below it.
  in.freqHz = lowest;
  EXPECT_TRUE(AnalyseLoad(in, 4, 45, &zth).thermal->safe);
  in.freqHz = lowest / 1.002;
  EXPECT_FALSE(AnalyseLoad(in, 4, 45, &zth).thermal->safe);

  // A current limit failing makes every frequency unsafe.
  in.icMax = 1;
  EXPECT_FALSE(AnalyseLoad(in, 4, 45, &zth).thermal->lowestSafeHz);
}

// The verdict leaves the steady-state Pc to the junction's temperature: a design the derated Pc
// refuses passes at a frequency where the network averages its peaks.
TEST_F(ThermalLimits, VerdictWithoutTheSteadyStatePc) {
  AnalysisInputs in = Inputs();
  in.deratedPc = 20;  // far below the peak dissipation
  const FosterNetwork zth = FourElements();
  const LoadFigures steady = AnalyseLoad(in, 4, 45);
  ASSERT_FALSE(steady.Safe());
  EXPECT_EQ(steady.verdict.firstLimit, SoaLimit::Dissipation);
  in.freqHz = 1000;
  const LoadFigures transient = AnalyseLoad(in, 4, 45, &zth);
  EXPECT_TRUE(transient.verdict.safe);
  EXPECT_TRUE(transient.thermal->safe);
  EXPECT_TRUE(transient.Safe());
  // Without a network nothing changes.
  EXPECT_FALSE(steady.thermal);
}

TEST(JunctionTemperature, PlotDataAndPulsedLimits) {
  AnalysisInputs in = StageInputs(35, 0, 1);
  in.zthFoster = FourElements().Elements();
  testing_support::SetRatings(in, 150, 0.8);
  in.freqHz = 20;
  const AnalysisResult r = Analyse(in);
  ASSERT_TRUE(r.zth);
  const LoadThermal& t = *r.loads[0]->thermal;
  ASSERT_GE(t.period.size(), 200U);
  EXPECT_EQ(t.period.front().t, 0);
  EXPECT_EQ(t.period.back().t, 1 / in.freqHz);
  // Periodic: the period ends where it began.
  EXPECT_NEAR(t.period.front().tj, t.period.back().tj, 1e-9);
  double highest = 0;
  for (const TimeTemperature& p : t.period) highest = std::max(highest, p.tj);
  EXPECT_LE(highest, t.tjPeak);
  // The curve's samples are 1/256 of a period apart; the figure is their parabola's vertex.
  EXPECT_GT(highest, t.tjPeak - 1e-3);
  ASSERT_EQ(t.reported.size(), std::size(kReportedFrequencies));
  EXPECT_TRUE(std::any_of(t.sweep.begin(), t.sweep.end(),
                          [&](const FrequencyTemperature& p) { return p.hz == in.freqHz; }));
  // At f the sweep holds the refined figure.
  for (const FrequencyTemperature& p : t.sweep) {
    if (p.hz == 20) {
      EXPECT_EQ(p.tj, t.tjPeak);
    }
  }
  ASSERT_EQ(t.pulsed.size(), 4U);
  EXPECT_EQ(t.pulsed[3].label, QStringLiteral("½周期 25 ms"));
  EXPECT_EQ(t.pulsed[0].label, QStringLiteral("1 ms"));
  const double tc = r.loads[0]->tc;
  EXPECT_DOUBLE_EQ(t.pulsed[1].pc, (in.tjMax - tc) / FourElements().At(0.01));
  // The network's curve reaches RthJC and runs over the τ's decades.
  EXPECT_LT(Relative(r.zth->curveZth.back(), 0.8), 1e-3);
  EXPECT_LE(r.zth->curveT.front(), 2e-5);
}

TEST(JunctionTemperature, ShortCircuitAgainstItsClosedForm) {
  AnalysisInputs in = StageInputs(35, 0, 1, 3);
  in.zthFoster = FourElements().Elements();
  testing_support::SetRatings(in, 150, 0.8);
  in.mainsTolPct = 10;
  in.ilim = 12;
  in.tLimit = 5e-3;
  in.loads = {0, 0, 0};
  in.iq = 0.05;
  const FosterNetwork zth = FourElements();
  // No load: the idle case; no Vbe spread: each of the three carries a third.
  const AnalysisResult idle = Analyse(in);
  ASSERT_TRUE(idle.shortCircuit);
  const ShortCircuitFigures& sc = *idle.shortCircuit;
  const double idleTc = in.tempLimit + 38.5 * 0.05 * in.rthCA;
  EXPECT_DOUBLE_EQ(sc.tc, idleTc);
  EXPECT_DOUBLE_EQ(sc.ic, 4);
  EXPECT_DOUBLE_EQ(sc.vce, 38.5);
  EXPECT_DOUBLE_EQ(sc.tj, idleTc + 38.5 * 4 * zth.At(5e-3));
  EXPECT_TRUE(sc.safe);
  // A Vbe spread loads one device more; Vceo below the rail fails it.
  in.dvbe = 0.02;
  in.emitterRe = 0.1;
  in.vceo = 30;
  const ShortCircuitFigures spread = *Analyse(in).shortCircuit;
  EXPECT_DOUBLE_EQ(spread.ic, 4 + 0.02 * 2 / (3 * 0.1));
  EXPECT_FALSE(spread.safe);
  // With loads, the hottest load's case.
  in.loads = {8, 4, 0};
  const AnalysisResult loaded = Analyse(in);
  EXPECT_EQ(loaded.shortCircuit->tc, std::max(loaded.loads[0]->tc, loaded.loads[1]->tc));
  // Without a current limit, or without a network, nothing.
  in.ilim.reset();
  EXPECT_FALSE(Analyse(in).shortCircuit);
  in.zthFoster.clear();
  EXPECT_FALSE(Analyse(in).zth);
}

// The fit: points sampled from a known network come back within 1e-4 of RthJC (its R and τ need
// not), and points read off a datasheet's curve within 1 %.
TEST(FosterFit, KnownNetworksComeBack) {
  const std::vector<FosterNetwork> networks = {
      FourElements(),
      FosterNetwork({{1.2, 0.05}}),
      FosterNetwork({{0.1, 1e-5}, {0.2, 1e-3}, {0.15, 0.02}, {0.05, 0.1}, {0.2, 1.5}}),
  };
  for (const FosterNetwork& known : networks) {
    const double rth = known.Total();
    for (int count : {3, 6, 12}) {
      std::vector<ZthPoint> points;
      for (double t : LogSpaced(1e-4, 3, count)) points.push_back({t, known.At(t) / rth});
      const ZthFit fit = FitFoster(points, rth);
      EXPECT_LT(fit.maxError, 1e-4) << rth << " " << count;
      for (const ZthPoint& p : points) {
        EXPECT_LT(std::fabs(fit.network.At(p.t) - known.At(p.t)), 1e-4 * rth);
      }
      EXPECT_LT(Relative(fit.network.Total(), rth), 1e-12);
      for (const FosterElement& e : fit.network.Elements()) EXPECT_GE(e.r, 0);
    }
  }
}

TEST(FosterFit, PointsReadOffACurve) {
  // Read by eye to two digits from a single-pulse curve of the usual shape, so neither a sum of
  // exponentials nor exactly monotone in its slope.
  const std::vector<ZthPoint> points = {{1e-5, 0.02}, {1e-4, 0.06}, {1e-3, 0.16}, {3e-3, 0.27},
                                        {1e-2, 0.42}, {3e-2, 0.58}, {0.1, 0.76},  {0.3, 0.9},
                                        {1, 0.97},    {10, 1}};
  const ZthFit fit = FitFoster(points, 0.7);
  EXPECT_LT(fit.maxError, 0.01);
  double worst = 0;
  for (const ZthPoint& p : points) {
    worst = std::max(worst, std::fabs(fit.network.At(p.t) / 0.7 - p.r));
  }
  EXPECT_DOUBLE_EQ(fit.maxError, worst);
  EXPECT_LT(Relative(fit.network.Total(), 0.7), 1e-12);
}

}  // namespace
}  // namespace korvane
