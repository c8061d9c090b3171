// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/peaksearch.h"
#include "core/mathconstants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace korvane {

namespace {

constexpr int kStartCells = 16;
// Cells narrower than this are not split further: a maximum found only to within this width is
// still exact to about 6·width² relative (MODEL.md), far below what a double holds.
constexpr double kFinestWidth = kPi / 4294967296.0;  // π · 2^-32
// More cells than this at one level can only mean T vanishes almost everywhere (no swing at all);
// the search then takes every cell's middle rather than splitting on.
constexpr std::size_t kCellCap = 4096;
constexpr int kRefineSteps = 100;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// T and T' at one angle.
struct SlopeAt {
  double t;
  double d;
};

// T(u) = α cos u − γ sin(2u + ψ) − δ has the sign of s'(u) inside the half cycle:
//   s'/s = cot u − nβ cos(u + ψ) / w  =  T / (sin u · w).
// The angles only need doubles: a zero found to a double's last bit puts the maximum within a
// rounding of s's own value (MODEL.md).
class Slope {
 public:
  explicit Slope(const HalfCycleShape& shape)
      : alpha_(static_cast<double>(shape.alpha)),
        gamma_(static_cast<double>(shape.beta * (1 + shape.n) / 2)),
        delta_(static_cast<double>(shape.beta * (1 - shape.n) * std::sin(shape.psi) / 2)),
        cosPsi_(std::cos(static_cast<double>(shape.psi))),
        sinPsi_(std::sin(static_cast<double>(shape.psi))),
        bound2_(alpha_ + 4 * gamma_),
        slack_(64 * kEpsilon * (alpha_ + 4 * gamma_ + std::fabs(delta_))) {}

  SlopeAt At(double u) const {
    const double c = std::cos(u);
    const double s = std::sin(u);
    // sin(2u + ψ) and cos(2u + ψ) from one sine and cosine of u.
    const double sin2u = 2 * s * c;
    const double cos2u = (c - s) * (c + s);
    const double sinArg = sin2u * cosPsi_ + cos2u * sinPsi_;
    const double cosArg = cos2u * cosPsi_ - sin2u * sinPsi_;
    return {alpha_ * c - gamma_ * sinArg - delta_, -alpha_ * s - 2 * gamma_ * cosArg};
  }
  double T(double u) const { return At(u).t; }
  // |T''| ≤ α + 4γ everywhere: T'' = −α cos u + 4γ sin(2u + ψ).
  double Bound2() const { return bound2_; }
  // What rounding can hide in one evaluation of T or T'.
  double Slack() const { return slack_; }

 private:
  double alpha_, gamma_, delta_, cosPsi_, sinPsi_, bound2_, slack_;
};

// Rough logarithms of s further apart than this are never a rounding apart.
constexpr double kNearTie = 1e-9;

// The first of the angles where s is largest, compared in extended precision.
Extended ArgMaxOf(const HalfCycleShape& shape, const std::vector<double>& angles) {
  Extended best = angles.front();
  Extended bestLog = shape.LogAt(best);
  for (std::size_t k = 1; k < angles.size(); ++k) {
    const Extended value = shape.LogAt(angles[k]);
    if (value > bestLog) {
      bestLog = value;
      best = angles[k];
    }
  }
  return best;
}

// The zero of T in [a, b], where T(a) and T(b) differ in sign: Newton's steps kept inside a
// shrinking bracket, bisection wherever a step would leave it.
double Refine(const Slope& slope, double a, double b) {
  double lo = a;
  double hi = b;
  const bool risingAtLo = slope.T(lo) < 0;
  double u = lo + (hi - lo) / 2;
  for (int step = 0; step < kRefineSteps; ++step) {
    const SlopeAt at = slope.At(u);
    if (at.t == 0) return u;
    ((at.t < 0) == risingAtLo ? lo : hi) = u;
    double next = at.d != 0 ? u - at.t / at.d : lo;
    if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
    // Converged: the step is down to rounding, or nothing is left between the bracket's ends.
    if (std::fabs(next - u) <= 4 * kEpsilon * kPi || next == lo || next == hi) return next;
    u = next;
  }
  return u;
}

// ln s in double precision, off by a few units of its last place but where Vce all but vanishes:
// there s is far below its largest value.
double RoughLogAt(const HalfCycleShape& shape, double u) {
  const double current = std::sin(u);
  const double vce = static_cast<double>(shape.alpha) -
                     static_cast<double>(shape.beta) * std::sin(u + static_cast<double>(shape.psi));
  if (!(current > 0) || !(vce > 0)) return -std::numeric_limits<double>::infinity();
  return std::log(current) + static_cast<double>(shape.n) * std::log(vce);
}

}  // namespace

Extended HalfCycleShape::LogAt(Extended u) const {
  const Extended current = std::sin(u);
  const Extended vce = alpha - beta * std::sin(u + psi);
  if (!(current > 0) || !(vce > 0)) return -std::numeric_limits<Extended>::infinity();
  return std::log(current) + n * std::log(vce);
}

Extended ArgMaxOnHalfCycle(const HalfCycleShape& shape) {
  const Slope slope(shape);
  std::vector<double> candidates;
  const auto take = [&](double a, double b) {
    const double ta = slope.T(a);
    const double tb = slope.T(b);
    if (ta == 0) candidates.push_back(a);
    if (tb == 0) candidates.push_back(b);
    if ((ta < 0 && tb > 0) || (ta > 0 && tb < 0)) {
      candidates.push_back(Refine(slope, a, b));
    } else {
      candidates.push_back((a + b) / 2);  // two zeros all but meeting, or none
    }
  };

  std::vector<std::pair<double, double>> cells;
  cells.reserve(kStartCells);
  for (int k = 0; k < kStartCells; ++k) {
    cells.emplace_back(kPi * k / kStartCells, kPi * (k + 1) / kStartCells);
  }
  std::vector<std::pair<double, double>> next;
  while (!cells.empty()) {
    next.clear();
    const bool last = cells.size() * 2 > kCellCap;
    for (const auto& [a, b] : cells) {
      const double m = (a + b) / 2;
      const double h = (b - a) / 2;
      const auto [t, d] = slope.At(m);
      // Taylor about m: at a zero u of T, |T(m)| ≤ |T'(m)|·|u − m| + ½·max|T''|·(u − m)².
      if (std::fabs(t) > std::fabs(d) * h + slope.Bound2() * h * h / 2 + slope.Slack()) continue;
      // |T'| stays above zero on the cell: T is monotone there, with one zero or none.
      if (std::fabs(d) > slope.Bound2() * h + slope.Slack()) {
        const double ta = slope.T(a);
        const double tb = slope.T(b);
        if (ta == 0 || tb == 0 || (ta < 0) != (tb < 0)) take(a, b);
        continue;
      }
      if (last || 2 * h <= kFinestWidth) {
        take(a, b);
        continue;
      }
      next.emplace_back(a, m);
      next.emplace_back(m, b);
    }
    cells.swap(next);
  }

  // The first of π/2 and the candidates, in that order, where s is largest. Doubles tell apart
  // values further apart than kNearTie; only those within it of the largest are compared in
  // extended precision, in the same order, so the answer is the one a comparison of all gives.
  candidates.insert(candidates.begin(), kPi / 2);
  std::vector<double> rough(candidates.size());
  double roughest = -std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    rough[k] = RoughLogAt(shape, candidates[k]);
    if (std::isnan(rough[k])) return ArgMaxOf(shape, candidates);
    roughest = std::max(roughest, rough[k]);
  }
  std::vector<double> near;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    if (rough[k] >= roughest - kNearTie) near.push_back(candidates[k]);
  }
  return near.size() == 1 ? near.front() : ArgMaxOf(shape, near);
}

}  // namespace korvane
