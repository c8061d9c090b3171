// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worst-case stage against closed forms: the high rail, emitter resistors and bias, the
// clipped drive into reactive loads, the one-eighth-power test and the shared heat sink.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/analysisinputs.h"
#include "analysis/cyclesearch.h"
#include "analysis/drivecycle.h"
#include "analysis/loadanalysis.h"
#include "core/analysistexts.h"
#include "core/designparams.h"
#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::Relative;
using testing_support::StageInputs;

// The ideal stage in units of Vcc²/|Z|: Vcc 1 V, |Z| 1 Ω, no Vsat, Ro, Re or bias, one device.
AnalysisInputs IdealStage(double overdriveDb) {
  AnalysisInputs in = StageInputs(1, 0, 0);
  in.overdriveDb = overdriveDb;
  return in;
}

TEST(WorstCase, ClippedIdealStageIntoReactiveLoads) {
  // Ppk over every drive level up to the overdrive, in units of Vcc²/|Z|, series R-L.
  const struct {
    double phaseDeg, overdriveDb, ppk;
  } rows[] = {
      {45, 0, 0.707}, {45, 3, 0.888}, {45, 6, 1.061},
      {60, 0, 0.899}, {60, 3, 1.160}, {60, 6, 1.403},
  };
  for (const auto& r : rows) {
    const LoadFigures f = AnalyseLoad(IdealStage(r.overdriveDb), 1, r.phaseDeg);
    EXPECT_NEAR(f.peak.watts, r.ppk, 5e-4) << r.phaseDeg << "° " << r.overdriveDb << " dB";
    // Here the worst is always the hardest drive.
    EXPECT_NEAR(f.worstOverdriveDb, r.overdriveDb, 1e-9) << r.phaseDeg << " " << r.overdriveDb;
  }
  // Unclipped the sign of φ does not matter; clipped, the harmonics tell the two apart.
  EXPECT_LT(Relative(AnalyseLoad(IdealStage(0), 1, -60).peak.watts,
                     AnalyseLoad(IdealStage(0), 1, 60).peak.watts),
            1e-12);
  EXPECT_GT(std::fabs(AnalyseLoad(IdealStage(6), 1, -60).peak.watts -
                      AnalyseLoad(IdealStage(6), 1, 60).peak.watts),
            0.01);
}

// The load current by brute force: the circuit's equation stepped by fourth-order Runge-Kutta
// through enough cycles for the start to be forgotten, then read at θ.
double CurrentBySteps(const StageParams& p, double drive, double clip, double theta) {
  const double r = p.loadOhms * std::cos(p.phaseRad);
  const double x = p.loadOhms * std::sin(std::fabs(p.phaseRad));
  const bool inductive = p.phaseRad > 0;
  const auto v = [&](double t) { return std::clamp(drive * std::sin(t), -clip, clip); };
  // The state: the current for R-L, the capacitor's voltage for R-C.
  const auto slope = [&](double t, double s) {
    return inductive ? (v(t) - r * s) / x : x * (v(t) - s) / r;
  };
  constexpr int kStepsPerCycle = 20000;
  constexpr int kCycles = 30;
  double s = 0;
  double t = 0;
  const auto step = [&](double h) {
    const double k1 = slope(t, s);
    const double k2 = slope(t + h / 2, s + h / 2 * k1);
    const double k3 = slope(t + h / 2, s + h / 2 * k2);
    const double k4 = slope(t + h, s + h * k3);
    s += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
    t += h;
  };
  const double h = 2 * kPi / kStepsPerCycle;
  for (int k = 0; k < kCycles * kStepsPerCycle; ++k) step(h);
  // On from a whole number of cycles to θ, in steps of about h.
  const int steps = static_cast<int>(std::ceil(theta / h));
  t = kCycles * 2 * kPi;
  for (int k = 0; k < steps; ++k) step(theta / steps);
  return inductive ? s : (v(t) - s) / r;
}

TEST(WorstCase, ClippedCurrentIsTheCircuitsSteadyState) {
  for (double phaseDeg : {30.0, 75.0, -40.0, -80.0}) {
    const OutputStage stage(StageFor(IdealStage(0), 4, phaseDeg, Conditions::Peak));
    const DriveCycle cycle(stage, 2, 1);  // 6 dB over a clip at 1 V
    for (double theta : {0.3, 1.0, 2.0, 2.9, 4.0, 5.5}) {
      // The steps cross the clipped wave's corners, which holds them to about 1e-8 here.
      EXPECT_NEAR(cycle.Current(theta), CurrentBySteps(stage.Params(), 2, 1, theta), 1e-8)
          << phaseDeg << " " << theta;
    }
  }
}

TEST(WorstCase, ClippingAtTheEdgeIsTheSine) {
  // A drive a hair over the clip takes the clipped path: the same current as the sine's.
  for (double phaseDeg : {0.0, 20.0, 89.9, -89.9}) {
    const OutputStage stage(StageFor(IdealStage(0), 8, phaseDeg, Conditions::Peak));
    const DriveCycle sine(stage, 10, 10);
    const DriveCycle edge(stage, 10 * (1 + 1e-13), 10);
    ASSERT_TRUE(edge.Clipped());
    for (int k = 0; k < 32; ++k) {
      const double theta = 2 * kPi * k / 32;
      EXPECT_NEAR(edge.Current(theta), sine.Current(theta), 1e-9) << phaseDeg << " " << k;
    }
  }
}

TEST(WorstCase, StiffRailResistivePeak) {
  // Class B, Re per device: Vce = V − i·(R + Re/N) for the worst device carrying i/N, largest
  // Vce·i/N = V² / (4N(R + Re/N)) at i = V / (2(R + Re/N)); at peaks an unregulated supply's Ro
  // does not act, a regulated one's does: + Ro. The high rail V = Vcc(1 + t/100).
  const struct {
    double vcc, ro, re, devices, tolPct;
    bool regulated;
  } rows[] = {
      {40, 0.5, 0.22, 1, 0, false},
      {40, 0.5, 0.22, 3, 10, false},
      {50, 0.3, 0.47, 2, 10, true},
      {30, 0, 0.1, 4, 6, true},
  };
  for (const auto& r : rows) {
    AnalysisInputs in = StageInputs(r.vcc, r.ro, 1, r.devices);
    in.emitterRe = r.re;
    in.mainsTolPct = r.tolPct;
    in.regulated = r.regulated;
    const double v = r.vcc * (1 + r.tolPct / 100);
    const double ro = r.regulated ? r.ro : 0;
    const double expected = v * v / (4 * r.devices * (8 + r.re / r.devices + ro));
    EXPECT_LT(Relative(AnalyseLoad(in, 8, 0).peak.watts, expected), 1e-12) << r.vcc;
  }
  // From some drive on a resistive load reaches that peak at every level, overdriven too: the
  // level named is the clipping point's.
  AnalysisInputs in = StageInputs(40, 0.5, 1, 2);
  in.emitterRe = 0.22;
  in.overdriveDb = 6;
  const LoadFigures f = AnalyseLoad(in, 8, 0);
  EXPECT_LT(Relative(f.peak.watts, 1600 / (4 * 2 * (8 + 0.11 + 0.5))), 1e-12);
  EXPECT_EQ(f.worstOverdriveDb, 0);
}

TEST(WorstCase, ClassAAtFullSwingAndIdle) {
  // Iq 2 A into 8 Ω on 30 V: both halves conduct over the whole swing (|i| ≤ 30/8 < 2·Iq), each
  // device carrying Iq + i/2 at Vce = 30 − v. Idle: Vcc·Iq = 60 W. Mean at full swing:
  // Vcc·Iq − Vp²/(4R) = 60 − 900/32. Peak: (V/2 + R·Iq)²/(2R) = 31²/16 at i = V/(2R) − Iq.
  AnalysisInputs in = StageInputs(30, 0, 0);
  in.iq = 2;
  const LoadFigures f = AnalyseLoad(in, 8, 0);
  EXPECT_DOUBLE_EQ(f.idleWatts, 60);
  EXPECT_NEAR(f.vpMax, 30, 1e-12);
  const OutputStage stage(StageFor(in, 8, 0, Conditions::Sustained));
  EXPECT_LT(Relative(stage.SineMeanWatts(30), 60 - 900.0 / 32), 1e-14);
  // Class A runs hottest at idle.
  EXPECT_LT(Relative(f.worstMean.watts, 60), 1e-14);
  EXPECT_EQ(f.worstMean.vp, 0);
  EXPECT_LT(Relative(f.peak.watts, 31.0 * 31 / 16), 1e-12);
}

TEST(WorstCase, VbeSpreadLoadsTheWorstDevice) {
  // Two devices with 0.22 Ω and 20 mV between them: the worst carries its share plus
  // ΔVbe·(N − 1)/(N·Re) = 45.45 mA; at idle Iq + that, at Vce = V − Re·I_w − Ro·N·Iq (sustained).
  AnalysisInputs in = StageInputs(40, 0.5, 1, 2);
  in.emitterRe = 0.22;
  in.iq = 0.1;
  in.dvbe = 0.02;
  in.regulated = false;
  const double worst = 0.1 + 0.02 / (2 * 0.22);
  EXPECT_LT(Relative(AnalyseLoad(in, 8, 0).idleWatts, (40 - 0.22 * worst - 0.5 * 0.2) * worst),
            1e-14);
  // Without an emitter resistor nothing holds the spread back: the worst device takes the half's
  // whole current, 2·Iq at idle.
  in.emitterRe = 0;
  EXPECT_LT(Relative(AnalyseLoad(in, 8, 0).idleWatts, (40 - 0.5 * 0.2) * 0.2), 1e-14);
}

TEST(WorstCase, OneEighthPowerOfAResistiveIdealStage) {
  // Sine of rms Vcc/4: 80.2 % of Vcc²/(π²NR); Rayleigh-distributed noise of that rms: 67.6 %.
  const LoadFigures f = AnalyseLoad(StageInputs(30, 0, 0), 8, 0);
  const double unit = 900 / (kPi * kPi * 8);
  EXPECT_NEAR(f.eighthSineWatts / unit, 0.802, 5e-4);
  EXPECT_NEAR(f.eighthNoiseWatts / unit, 0.676, 5e-4);
  // The sine's closed form: Vcc·A/(πR) − A²/(4R), A = √2·Vcc/4.
  const double a = std::sqrt(2.0) * 30 / 4;
  EXPECT_LT(Relative(f.eighthSineWatts, 30 * a / (kPi * 8) - a * a / 32), 1e-14);
}

TEST(WorstCase, NoiseMeanAgainstItsClosedForm) {
  // Class B without clipping: (V·σ/√(2π) − σ²(|Z| cos φ + Ro)/(2|Z|)) / (N|Z|), σ the rms, V the
  // high rail. 100 % mains tolerance puts the clipping point beyond 8σ, where the Rayleigh weight
  // is below 1e-14.
  const struct { double ro, phaseDeg, devices; } rows[] = {{0, 0, 1}, {0.4, 30, 2}, {0.2, -60, 3}};
  for (const auto& r : rows) {
    AnalysisInputs in = StageInputs(40, r.ro, 1.5, r.devices);
    in.mainsTolPct = 100;
    in.regulated = false;
    const LoadFigures f = AnalyseLoad(in, 6, r.phaseDeg);
    const double sigma = f.vpMax / 4;
    const double resistive = 6 * std::cos(r.phaseDeg * kPi / 180) + r.ro;
    const double expected =
        (80 * sigma / std::sqrt(2 * kPi) - sigma * sigma * resistive / (2 * 6)) / (r.devices * 6);
    EXPECT_LT(Relative(f.eighthNoiseWatts, expected), 1e-10) << r.phaseDeg;
  }
}

// ∫ f over [a, b] by Simpson's rule on n (even) intervals.
template <typename F>
double Simpson(const F& f, double a, double b, int n) {
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int k = 1; k < n; ++k) sum += (k % 2 == 1 ? 4 : 2) * f(a + h * k);
  return sum * h / 3;
}

TEST(WorstCase, ClippedNoiseMeanAgainstADenseSum) {
  // With the clip some 4σ out its tail weighs a few 1e-4 of the noise's mean dissipation, and
  // into reactive loads the clipped cycles dissipate more than the sine at the clip: the tail is
  // summed densely here, between the amplitudes where the current reaches a break below it.
  const struct {
    double ro, re, iq, phaseDeg, devices;
    bool regulated;
  } rows[] = {{0, 0, 0, 0, 1, true},
              {0.3, 0.22, 0.1, 60, 2, false},
              {0.1, 0.1, 0.05, -45, 1, true},
              {0.5, 0.33, 0.2, 80, 3, false}};
  for (const auto& r : rows) {
    AnalysisInputs in = StageInputs(45, r.ro, 1.5, r.devices);
    in.emitterRe = r.re;
    in.iq = r.iq;
    in.regulated = r.regulated;
    in.mainsTolPct = 10;
    const LoadFigures f = AnalyseLoad(in, 6, r.phaseDeg);
    const OutputStage stage(StageFor(in, 6, r.phaseDeg, Conditions::Sustained));
    const double sigma = f.vpMax / 4;
    const double end = stage.VpMax() / sigma;
    const auto weighted = [&](double x) {
      return MeanWattsAt(stage, sigma * x, stage.VpMax()) * x * std::exp(-x * x / 2);
    };
    std::vector<double> knots{0, end};
    for (std::size_t k = 0; k < stage.BreakCount(); ++k) {
      const double x = std::fabs(stage.BreakAt(k)) * 6 / sigma;
      if (x > 0 && x < end) knots.push_back(x);
    }
    std::sort(knots.begin(), knots.end());
    double expected = 0;
    for (std::size_t k = 0; k + 1 < knots.size(); ++k)
      expected += Simpson(weighted, knots[k], knots[k + 1], 4000);
    const double tail = Simpson(weighted, end, end + 3, 300);
    expected += tail;
    EXPECT_GT(tail, 1e-5 * expected) << r.phaseDeg;  // the tail counts at this precision
    EXPECT_LT(Relative(f.eighthNoiseWatts, expected), 5e-6) << r.phaseDeg;
  }
}

TEST(WorstCase, SharedHeatSink) {
  // 2 devices a half, 2 channels: 8 devices on the sink, each the worst. Tj,design 120 °C at 40 °C
  // ambient, RthJC 1, Rth(c-s) 0.5: Rth(s-a) ≤ (80 − P̄·1.5) / (8·P̄). With Rth(s-a) 0.2 the case
  // runs at 40 + P̄·(8·0.2 + 0.5).
  AnalysisInputs in = StageInputs(35, 0.2, 1.5, 2);
  in.channels = 2;
  in.tempLimit = 40;
  in.tjDesign = 120;
  in.rthCs = 0.5;
  const LoadFigures shared = AnalyseLoad(in, 8, 30);
  const double p = shared.worstMean.watts;
  ASSERT_TRUE(shared.rthSaMax);
  EXPECT_LT(Relative(*shared.rthSaMax, (80 - p * 1.5) / (8 * p)), 1e-14);
  EXPECT_LT(Relative(shared.rthCaMax, 80 / p - 1), 1e-14);
  EXPECT_FALSE(shared.tcOnSharedSink);  // no Rth(s-a): the main window's RthCA per device
  EXPECT_LT(Relative(shared.tc, 40 + p * in.rthCA), 1e-14);
  in.rthSa = 0.2;
  const LoadFigures onSink = AnalyseLoad(in, 8, 30);
  EXPECT_TRUE(onSink.tcOnSharedSink);
  EXPECT_LT(Relative(onSink.tc, 40 + p * (8 * 0.2 + 0.5)), 1e-14);
  // Without Rth(c-s) there is no shared sink to size.
  in.rthCs.reset();
  EXPECT_FALSE(AnalyseLoad(in, 8, 30).rthSaMax);
}

TEST(WorstCase, EveryDriveLevelCounts) {
  // The search over drive levels finds a worst between the sampled levels: a made-up score
  // peaking where the device carries 0.5 A, which only drives below the top reach at their
  // current's peak.
  const OutputStage stage(StageFor(IdealStage(0), 1, 30, Conditions::Peak));
  const DriveRange range{1, 2};
  const std::vector<DriveScan> worst =
      MaxOverDrive(stage, range, {[](const VceIc& d) { return -(d.ic - 0.5) * (d.ic - 0.5); }});
  ASSERT_EQ(worst.size(), 1u);
  EXPECT_NEAR(worst[0].worst.value, 0, 1e-20);
  EXPECT_NEAR(worst[0].worst.point.ic, 0.5, 1e-9);
}

// Without overdrive the drive goes no further than the clipping point, and where Ppk grows with
// the drive, as into these reactive loads, it is found at the clipping point itself: 0 dB exactly,
// as the window shows it, never a rounding of the top drive level past or short of the clip.
TEST(WorstCase, WithoutOverdriveTheWorstDriveIsTheClipItself) {
  for (const char* phase : {"30", "60", "80", "-80"}) {
    AnalysisTexts own;
    own.Set(AnalysisInput::PhaseDeg, QString::fromLatin1(phase));
    const AnalysisInputs in = ReadAnalysisInputs(TextDesignParams(), own);
    for (double load : {8.0, 6.0}) {
      const LoadFigures f = AnalyseLoad(in, load, in.phaseDeg);
      EXPECT_LE(f.peak.vp, f.vpMaxPeak) << phase << "° " << load << " Ω";
      EXPECT_EQ(f.worstOverdriveDb, 0) << phase << "° " << load << " Ω";
    }
  }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// Random stages with bias, emitter resistors, a Vbe spread, the high rail and overdrive: no point
// of a dense grid over every drive level and angle dissipates more than the search's Ppk, nor
// carries more current than its largest, and the search is no further above the grid than the
// grid's own spacing explains.
// Vp,max is the amplitude where the lowest conducting Vce falls through Vsat: on random stages
// (several laws a cycle, kinks where they meet, the worst device hogging the half's current
// without emitter resistors) it agrees with halving the bracket down to adjacent doubles.
TEST(WorstCase, LargestUnclippedAmplitudeAgainstBisection) {
  std::uint64_t seed = 777;
  const auto uniform = [&seed](double lo, double hi) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * static_cast<double>(seed >> 11) / 9007199254740992.0;
  };
  for (int design = 0; design < 300; ++design) {
    AnalysisInputs in =
        StageInputs(uniform(5, 200), uniform(0, 2), uniform(0, 6), std::floor(uniform(1, 6.99)));
    in.emitterRe = design % 7 == 0 ? 0 : uniform(0, 1);
    in.iq = uniform(0, 2);
    in.dvbe = uniform(0, 0.1);
    in.mainsTolPct = uniform(0, 15);
    in.regulated = uniform(0, 1) < 0.3;
    const auto conditions = design % 2 == 0 ? Conditions::Peak : Conditions::Sustained;
    const OutputStage stage(StageFor(in, uniform(0.5, 32), uniform(-89.9, 89.9), conditions));
    const double vsat = stage.Params().vsat;
    double ok = 0;
    double fails = stage.Params().rail - vsat;
    if (stage.LowestConductingVce(fails) >= vsat) {
      ok = fails;
    } else if (stage.LowestConductingVce(0) >= vsat) {
      for (double mid = ok + (fails - ok) / 2; mid > ok && mid < fails; mid = ok + (fails - ok) / 2)
        (stage.LowestConductingVce(mid) >= vsat ? ok : fails) = mid;
    }
    SCOPED_TRACE(design);
    // 0 where the drops at idle already leave less than Vsat.
    if (ok > 0) {
      EXPECT_GE(stage.LowestConductingVce(stage.VpMax()), vsat);
    }
    EXPECT_NEAR(stage.VpMax(), ok, 2e-15 * stage.Params().rail);
  }
}

TEST(WorstCase, NoPointOfADenseGridBeatsTheSearch) {
  std::uint64_t seed = 12345;
  const auto uniform = [&seed](double lo, double hi) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * static_cast<double>(seed >> 11) / 9007199254740992.0;
  };
  constexpr int kLevels = 120;
  constexpr int kAngles = 1440;
  for (int design = 0; design < 40; ++design) {
    AnalysisInputs in = StageInputs(uniform(20, 80), uniform(0, 0.5), uniform(0.5, 4),
                                    std::floor(uniform(1, 4.99)));
    in.emitterRe = uniform(0, 0.5);
    in.iq = uniform(0, 0.4);
    in.dvbe = uniform(0, 0.03);
    in.mainsTolPct = uniform(0, 15);
    in.regulated = uniform(0, 1) < 0.3;
    const double load = uniform(2, 16);
    const double phaseDeg = uniform(-89, 89);
    const OutputStage stage(StageFor(in, load, phaseDeg, Conditions::Peak));
    const DriveRange range{stage.VpMax(), stage.VpMax() * std::pow(10.0, uniform(0, 9) / 20)};
    const DriveStresses found = StressesOverDrive(stage, range, std::nullopt);
    double watts = 0;
    double current = 0;
    for (int l = 0; l <= kLevels; ++l) {
      const DriveCycle cycle(stage, range.top * l / kLevels, range.clip);
      for (int k = 0; k < kAngles; ++k) {
        const VceIc d = cycle.DeviceAt(2 * kPi * k / kAngles);
        if (!(d.ic > 0)) continue;
        watts = std::max(watts, d.vce * d.ic);
        current = std::max(current, d.ic);
      }
    }
    SCOPED_TRACE(design);
    EXPECT_GE(found.watts.worst.value, watts * (1 - 1e-12));
    EXPECT_LE(found.watts.worst.value, watts * (1 + 2e-3));
    EXPECT_GE(found.current.worst.value, current * (1 - 1e-12));
    EXPECT_LE(found.current.worst.value, current * (1 + 2e-3));
  }
}

}  // namespace
}  // namespace korvane
