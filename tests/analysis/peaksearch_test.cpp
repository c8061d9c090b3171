// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/peaksearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/loadanalysis.h"
#include "analysis/outputstage.h"
#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::Relative;
using testing_support::StageInputs;

double ShapeValue(const HalfCycleShape& s, double u) {
  return std::exp(static_cast<double>(s.LogAt(u)));
}

TEST(PeakSearch, NoAmplitudeOrAngleDissipatesMoreThanThePeak) {
  // Vce·Ic over a grid of every amplitude up to Vp,max and the whole half cycle, straight from
  // the model: never above Ppk, and within the grid's reach of it. This checks both that the
  // peak lies at full swing and that the search misses no maximum.
  const struct {
    double vcc, ro, vsat, load, phaseDeg, devices;
  } rows[] = {
      {30, 0, 0, 8, 45, 1},     {30, 1, 2, 8, 0, 1},     {45, 0.4, 1, 4, 70, 2},
      {50, 2, 3, 6, -80, 3},    {40, 0.2, 25, 8, 30, 1},  // Vsat above Vcc/2: always clipped
      {60, 0, 0.5, 2, 89.9, 1}, {20, 5, 0, 1, 15, 1},
  };
  constexpr int kAmplitudes = 200;
  constexpr int kAngles = 2000;
  for (const auto& r : rows) {
    const StageParams p = StageFor(StageInputs(r.vcc, r.ro, r.vsat, r.devices), r.load, r.phaseDeg);
    const OutputStage stage(p);
    const double ppk = stage.Peak().watts;
    double best = 0;
    for (int a = 1; a <= kAmplitudes; ++a) {
      const double vp = stage.VpMax() * a / kAmplitudes;
      for (int k = 0; k <= kAngles; ++k) {
        const double u = kPi * k / kAngles;
        const double i = vp / p.loadOhms * std::sin(u);
        const double v = vp * std::sin(u + p.phaseRad);
        best = std::max(best, (p.vcc - i * p.supplyRo - v) * i / p.devices);
      }
    }
    EXPECT_LE(best, ppk * (1 + 1e-13)) << r.vcc << " " << r.phaseDeg;
    EXPECT_GT(best, ppk * (1 - 1e-5)) << r.vcc << " " << r.phaseDeg;
  }
}

TEST(PeakSearch, TwoEqualMaximaOfTheResistiveFullSwing) {
  // β = α, ψ = 0, n = 1: sin u·(1 − sin u)·α has its two maxima α/4 at π/6 and 5π/6.
  const HalfCycleShape s{10, 10, 0, 1};
  const double u = static_cast<double>(ArgMaxOnHalfCycle(s));
  EXPECT_TRUE(std::fabs(u - kPi / 6) < 1e-12 || std::fabs(u - 5 * kPi / 6) < 1e-12) << u;
  EXPECT_LT(Relative(ShapeValue(s, u), 10.0 / 4), 1e-15);
}

TEST(PeakSearch, NearTiesGoToTheLargerMaximum) {
  // β = α, n = 1, ψ ≠ 0 (Howard's case): the maxima near π/6 and 5π/6 differ by about 3.5·ψ of
  // their value, the one near 5π/6 the larger for ψ > 0 and, mirrored, the one near π/6 for
  // ψ < 0. At ψ = 3e-17 that is 1e-16, within a double's rounding of their logarithms: only the
  // extended precision tells them apart.
  for (const double psi : {3e-17, 1e-12, 1e-6}) {
    for (const double sign : {1.0, -1.0}) {
      const HalfCycleShape s{10, 10, sign * psi, 1};
      const double u = static_cast<double>(ArgMaxOnHalfCycle(s));
      EXPECT_NEAR(u, sign > 0 ? 5 * kPi / 6 : kPi / 6, 1e-6) << sign * psi;
    }
  }
}

TEST(PeakSearch, ClosedFormsOfTheShape) {
  const struct {
    HalfCycleShape shape;
    double u;  // where the maximum lies, by hand
  } rows[] = {
      // No swing: sin u alone, at π/2.
      {{30, 0, 0.4, 1}, kPi / 2},
      // ψ = 0, β = α: sin u·(1 − sin u)^n is largest at sin u = 1/(n + 1), the larger root on the
      // far side being the same value: n = 2 gives sin u = 1/3.
      {{1, 1, 0, 2}, std::asin(1.0 / 3)},
      // Howard: α = β, n = 1, ψ = φ = 60°: u = 5π/6 − φ/3 = 130°.
      {{1, 1, kPi / 3, 1}, 130 * kPi / 180},
  };
  for (const auto& r : rows) {
    const double u = static_cast<double>(ArgMaxOnHalfCycle(r.shape));
    const double mirrored = kPi - r.u;  // ψ = 0 is symmetric about π/2
    const double expected = std::fabs(u - r.u) < std::fabs(u - mirrored) ? r.u : mirrored;
    EXPECT_LT(Relative(ShapeValue(r.shape, u), ShapeValue(r.shape, expected)), 1e-15);
    if (r.shape.psi != 0) {
      EXPECT_NEAR(u, r.u, 1e-12);
    }
  }
}

TEST(PeakSearch, SteepAndShallowWeightsAgainstADenseGrid) {
  // The second-breakdown weights: no grid point above the maximum found, none far below it.
  const HalfCycleShape shapes[] = {
      {40, 38, 0.7, 2.5},
      {40, 38, -0.7, 2.5},
      {40, 20, 1.3, 0.6},
      {30, 29.9, 1.5, 6},
      {30, 28, 0.2, 1.5},
      {1, 1, 1.56, 40},
      // Where T has a double zero, a second maximum being born beside a minimum (β found by
      // bisection on the number of sign changes of T over 20000 steps).
      {1, 0.7190813368662404L, 0.3, 1},
      {1, 0.48148787720750585L, 0.3, 2.5},
  };
  constexpr int kAngles = 200000;
  for (const HalfCycleShape& s : shapes) {
    const Extended best = s.LogAt(ArgMaxOnHalfCycle(s));
    Extended grid = -INFINITY;
    for (int k = 0; k <= kAngles; ++k) grid = std::max(grid, s.LogAt(kPi * k / kAngles));
    EXPECT_LE(grid, best + 1e-14) << static_cast<double>(s.n);
    EXPECT_GT(grid, best - 1e-6) << static_cast<double>(s.n);
  }
}

}  // namespace
}  // namespace korvane
