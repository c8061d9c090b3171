// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "analysis/drivecycle.h"
#include "analysis/loadanalysis.h"
#include "analysis/outputstage.h"
#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::Relative;
using testing_support::SetRatings;
using testing_support::StageInputs;

double Radians(double degrees) {
  return degrees * kPi / 180;
}

// Howard's closed form (Ro = 0, Vsat = 0, N = 1): the peak lies at full swing, at the angle
// u = a − |φ|/3 after the current's zero crossing, a = 5π/6, where sin u · (1 − sin(u + |φ|)) is
// largest; EPDR = |Z|·(1 − sin a)·sin a / ((1 − sin(a + 2|φ|/3))·sin(a − |φ|/3)).
double HowardEpdr(double z, double phaseDeg) {
  const double a = 5 * kPi / 6;
  const double phi = Radians(std::fabs(phaseDeg));
  return z * (1 - std::sin(a)) * std::sin(a) /
         ((1 - std::sin(a + 2 * phi / 3)) * std::sin(a - phi / 3));
}

TEST(ClosedForms, PeakDissipationMatchesHowardsEpdr) {
  // The requirement is 1e-9 relative; the search is bounded far tighter (MODEL.md), so hold it to
  // 1e-12 here.
  constexpr double kTolerance = 1e-12;
  const AnalysisInputs in = StageInputs(30, 0, 0);
  for (double phase : {0.0, 10.0, 30.0, 45.0, 60.0, 80.0, 89.9, -45.0, -89.9}) {
    const LoadFigures f = AnalyseLoad(in, 8, phase);
    EXPECT_LT(Relative(f.epdr, HowardEpdr(8, phase)), 1e-15) << phase;
    // Ppk = Vcc² / (4·EPDR) with Ro = 0 and N = 1.
    EXPECT_LT(Relative(f.peak.watts, 900 / (4 * HowardEpdr(8, phase))), kTolerance) << phase;
    // The marked point is the peak: Vce·Ic there is Ppk.
    EXPECT_LT(Relative(f.peak.point.vce * f.peak.point.ic, f.peak.watts), 1e-12) << phase;
  }
  // At 45°: sin(a − 15°) = sin 135° = √2/2 and sin(a + 30°) = sin 180° = 0, so EPDR = |Z| / (2√2).
  EXPECT_LT(Relative(AnalyseLoad(in, 8, 45).epdr, 8 / (2 * std::sqrt(2.0))), kTolerance);
  // EPDR is the load's own: the stage's supply impedance, saturation, devices and bias leave it.
  AnalysisInputs busy = StageInputs(45, 0.7, 3, 3);
  busy.iq = 0.2;
  busy.emitterRe = 0.33;
  busy.mainsTolPct = 10;
  EXPECT_LT(Relative(AnalyseLoad(busy, 8, 60).epdr, HowardEpdr(8, 60)), 1e-15);
}

TEST(ClosedForms, ReactivePeakAgainstResistive) {
  const AnalysisInputs in = StageInputs(30, 0, 0);
  const double resistive = AnalyseLoad(in, 8, 0).peak.watts;
  // 60°: 4·sin 130°·(1 − sin 190°) = 4 · 0.766044 · 1.173648 = 3.5963.
  EXPECT_NEAR(AnalyseLoad(in, 8, 60).peak.watts / resistive, 3.5963, 1e-4);
  // 89.9°: 4·sin 120.033°·(1 − sin 209.933°) = 4 · 0.865734 · 1.498987 = 5.1909.
  EXPECT_NEAR(AnalyseLoad(in, 8, 89.9).peak.watts / resistive, 5.1909, 1e-4);
}

// The information window's figures, each written as that window computes it (its π is the double
// nearest 3.14159265358).
struct InfoWindowRow {
  double vcc, vsat, ro, load;
};

TEST(ClosedForms, ResistiveLoadMatchesTheInformationWindow) {
  constexpr double kInfoPi = 3.14159265358;
  const InfoWindowRow rows[] = {
      {30, 2, 1, 8},      // the defaults, load 1
      {30, 2, 1, 6},      // the defaults, load 2
      {45, 1.5, 0.3, 4},  // Ro ≠ 0
      {12, 0.5, 0, 2},    // Ro = 0
      {60, 3, 2.5, 16},  {100, 0, 0, 3.3},
  };
  for (const InfoWindowRow& r : rows) {
    const LoadFigures f = AnalyseLoad(StageInputs(r.vcc, r.ro, r.vsat), r.load, 0);
    // Peak instantaneous dissipation: Vcc² / (4 (R + Ro)), reached while Vsat ≤ Vcc / 2.
    EXPECT_LT(Relative(f.peak.watts, r.vcc * r.vcc / (4 * (r.load + r.ro))), 1e-12) << r.vcc;
    // Non-Clip output voltage: Ipk·R/√2 with Ipk = (Vcc − Vsat) / (Ro + R).
    const double ipk = (r.vcc - r.vsat) / (r.ro + r.load);
    EXPECT_LT(Relative(f.vpMax / std::sqrt(2.0), ipk * r.load / std::sqrt(2.0)), 1e-12) << r.vcc;
    if (r.ro != 0) continue;  // the window's mean dissipation leaves Ro out
    // Mean dissipation Vcc² / (π² R) at the output voltage (2/π)·Vcc/√2. The window's π is
    // 3.1e-12 relative short of π, which moves these figures by 6.2e-12 and 3.1e-12 relative.
    EXPECT_LT(Relative(f.worstMean.watts, r.vcc * r.vcc / (kInfoPi * kInfoPi * r.load)), 1e-10);
    // Where a flat maximum lies is found to about the square root of its value's precision.
    EXPECT_LT(Relative(f.worstMean.vp / std::sqrt(2.0), 2 / kInfoPi * r.vcc / std::sqrt(2.0)),
              1e-8);
  }
}

// The mean dissipation straight from the model's definition: Vce·Ic averaged over a whole cycle,
// the device conducting over half of it (Simpson's rule over the conducting half).
double MeanByIntegration(const StageParams& p, double vp) {
  constexpr int kIntervals = 20000;
  const auto power = [&](double u) {  // u = θ − φ
    const double theta = u + p.phaseRad;
    const double i = vp / p.loadOhms * std::sin(u);
    const double vce = p.rail - i * p.supplyRo - vp * std::sin(theta);
    return vce * i / p.devices;
  };
  const double h = kPi / kIntervals;
  double sum = power(0) + power(kPi);
  for (int k = 1; k < kIntervals; ++k) sum += power(k * h) * (k % 2 == 1 ? 4 : 2);
  return sum * h / 3 / (2 * kPi);
}

TEST(ClosedForms, MeanDissipationWithSupplyImpedance) {
  const struct {
    double vcc, ro, vsat, load, phaseDeg, devices;
  } rows[] = {
      {30, 0, 2, 8, 0, 1},    {30, 1, 2, 8, 0, 1},   {30, 1, 2, 8, 60, 1},
      {45, 0.4, 1, 4, 30, 2}, {50, 2, 3, 6, -80, 3},
  };
  for (const auto& r : rows) {
    const AnalysisInputs in = StageInputs(r.vcc, r.ro, r.vsat, r.devices);
    const OutputStage stage(StageFor(in, r.load, r.phaseDeg, Conditions::Sustained));
    for (double fraction : {0.25, 0.6, 1.0}) {
      const double vp = fraction * stage.VpMax();
      EXPECT_LT(Relative(stage.SineMeanWatts(vp), MeanByIntegration(stage.Params(), vp)), 1e-10)
          << r.vcc << " " << r.phaseDeg << " " << fraction;
    }
    // The largest mean: at 2·Vcc·|Z| / (π (|Z| cos φ + Ro)), Vcc² / (π² N (|Z| cos φ + Ro)), unless
    // that amplitude clips.
    const double resistive = r.load * std::cos(Radians(r.phaseDeg)) + r.ro;
    const double vertex = 2 * r.vcc * r.load / (kPi * resistive);
    const MeanDissipationPeak worst = AnalyseLoad(in, r.load, r.phaseDeg).worstMean;
    if (vertex <= stage.VpMax()) {
      EXPECT_LT(Relative(worst.vp, vertex), 1e-7);  // a flat maximum: its place is worth less
      EXPECT_LT(Relative(worst.watts, r.vcc * r.vcc / (kPi * kPi * r.devices * resistive)), 1e-13);
    } else {
      EXPECT_EQ(worst.vp, stage.VpMax());
    }
  }
}

TEST(ClosedForms, MeanDissipationCappedAtTheLargestUnclippedAmplitude) {
  // Vcc 30, Vsat 15, 8 Ω, Ro 0, φ 0: 2·30/π = 19.1 V would clip at 15 V. At 15 V:
  // 30·15/(8π) − 15²/32 = 17.904931 − 7.03125 = 10.873681 W.
  const MeanDissipationPeak worst = AnalyseLoad(StageInputs(30, 0, 15), 8, 0).worstMean;
  EXPECT_DOUBLE_EQ(worst.vp, 15);
  EXPECT_NEAR(worst.watts, 450 / (8 * kPi) - 225.0 / 32, 1e-12);
  EXPECT_DOUBLE_EQ(worst.outputWatts, 225.0 / 16);  // 15² / (2·8)
}

TEST(ClosedForms, LargestUnclippedAmplitudeTouchesVsat) {
  // Vp,max = (Vcc − Vsat)·|Z| / |Z + Ro|: at it the conducting device's lowest Vce is Vsat.
  for (double phase : {0.0, 40.0, 85.0}) {
    const OutputStage stage(StageFor(StageInputs(40, 1.5, 2.5), 4, phase, Conditions::Peak));
    const std::complex<double> z = std::polar(4.0, Radians(phase));
    EXPECT_LT(Relative(stage.VpMax(), (40 - 2.5) * 4 / std::abs(z + 1.5)), 1e-14);
    const DriveCycle cycle(stage, stage.VpMax(), stage.VpMax());
    double lowest = 1e9;
    for (int k = 0; k <= 100000; ++k) {
      const VceIc d = cycle.DeviceAt(2 * kPi * k / 100000);
      if (d.ic > 0) lowest = std::min(lowest, d.vce);
    }
    EXPECT_NEAR(lowest, 2.5, 1e-7) << phase;
  }
}

TEST(ClosedForms, DevicesInParallelShareCurrentAndDissipation) {
  // N devices per half: every per-device figure is 1/N of one device's, EPDR is unchanged.
  const AnalysisInputs one = StageInputs(40, 0.5, 2, 1);
  const AnalysisInputs three = StageInputs(40, 0.5, 2, 3);
  const LoadFigures a = AnalyseLoad(one, 4, 50);
  const LoadFigures b = AnalyseLoad(three, 4, 50);
  EXPECT_LT(Relative(b.peak.watts, a.peak.watts / 3), 1e-14);
  EXPECT_LT(Relative(b.peak.point.ic, a.peak.point.ic / 3), 1e-7);  // a flat maximum's place
  EXPECT_LT(Relative(b.worstMean.watts, a.worstMean.watts / 3), 1e-14);
  EXPECT_LT(Relative(b.epdr, a.epdr), 1e-14);
  EXPECT_EQ(b.vpMax, a.vpMax);
}

TEST(ClosedForms, HeatSinkFromTheWorstMeanDissipation) {
  // Pc25 150 W, RthJC 1 °C/W: Tj,max = 175 °C. Ambient 90 °C. Resistive 8 Ω on 30 V, Vsat 2:
  // worst mean 900 / (8π²) = 11.398633 W, so Rth(c-a) ≤ 85 / 11.398633 − 1 = 6.457036 °C/W,
  // and with 0.3 °C/W the case runs at 90 + 0.3 · 11.398633 = 93.419590 °C.
  AnalysisInputs in = StageInputs(30, 0, 2);
  SetRatings(in, 150, 1);
  in.tempLimit = 90;
  in.rthCA = 0.3;
  const double mean = 900 / (8 * kPi * kPi);
  const LoadFigures f = AnalyseLoad(in, 8, 0);
  EXPECT_DOUBLE_EQ(f.tjMax, 175);
  EXPECT_LT(Relative(f.rthCaMax, 85 / mean - 1), 1e-13);
  EXPECT_TRUE(f.heatSinkSuffices);
  EXPECT_LT(Relative(f.tc, 90 + 0.3 * mean), 1e-14);
  // Pc25 10 W: Tj,max = 35 °C, below the ambient: no heat sink suffices.
  SetRatings(in, 10, 1);
  const LoadFigures hot = AnalyseLoad(in, 8, 0);
  EXPECT_LT(hot.rthCaMax, 0);
  EXPECT_FALSE(hot.heatSinkSuffices);
}

TEST(ClosedForms, OffDeviceSeesItsUnloadedRailPlusTheOutputsPeak) {
  // The off device's own rail carries no current, so it sees V_H + v; the output never passes
  // Vp,max at peak conditions, clipping or not.
  AnalysisInputs in = StageInputs(35, 0.8, 1.5);
  in.mainsTolPct = 10;
  in.regulated = false;
  in.overdriveDb = 6;
  for (double phase : {0.0, 45.0, -70.0}) {
    const LoadFigures f = AnalyseLoad(in, 6, phase);
    EXPECT_DOUBLE_EQ(f.offDeviceVceMax, 38.5 + f.vpMaxPeak) << phase;
    // At peaks the unregulated supply holds its rail: Vp,max,peak = V_H − Vsat.
    EXPECT_NEAR(f.vpMaxPeak, 38.5 - 1.5, 1e-12) << phase;
  }
}

}  // namespace
}  // namespace korvane
