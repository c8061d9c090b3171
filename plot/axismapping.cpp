// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/axismapping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane {

namespace {

// Powers of ten up to 10^22 are exact doubles, so m·10^k and m / 10^-k round once, correctly.
constexpr int kExactPowers = 22;
constexpr int kMinorDecades = 12;  // more decades than this get marks at the powers only
constexpr std::array<int, 3> kSteps{1, 2, 5};
// How far a mark may sit outside the range and still count as its end: rounding of lo and hi.
constexpr double kEdgeSlack = 1e-9;

double PowerOfTen(int k) {
  if (k < 0 || k > kExactPowers) return std::pow(10.0, k);
  double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The largest k with 10^k ≤ v (v > 0), mended where log10 rounds across a power.
int FloorDecade(double v) {
  int k = static_cast<int>(std::floor(std::log10(v)));
  if (DecimalValue(1, k + 1) <= v) ++k;
  if (DecimalValue(1, k) > v) --k;
  return k;
}

int CeilDecade(double v) {
  const int k = FloorDecade(v);
  return DecimalValue(1, k) == v ? k : k + 1;
}

}  // namespace

double DecimalValue(double m, int k) {
  if (k >= 0) return m * PowerOfTen(k);
  if (-k <= kExactPowers) return m / PowerOfTen(-k);
  return m * std::pow(10.0, k);
}

std::pair<double, double> DecadesAround(double lo, double hi) {
  const int kLo = FloorDecade(lo);
  const int kHi = std::max(CeilDecade(hi), kLo + 1);
  return {DecimalValue(1, kLo), DecimalValue(1, kHi)};
}

AxisMapping::AxisMapping(AxisScale scale, double lo, double hi, double p0, double p1)
    : scale_(scale), lo_(lo), hi_(hi), p0_(p0), p1_(p1) {}

std::optional<AxisMapping> AxisMapping::Make(AxisScale scale, double lo, double hi, double p0,
                                             double p1) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(p0) || !std::isfinite(p1)) {
    return std::nullopt;
  }
  if (!(lo < hi) || !std::isfinite(hi - lo) || p0 == p1) return std::nullopt;
  if (scale == AxisScale::Log && !(lo > 0)) return std::nullopt;
  return AxisMapping(scale, lo, hi, p0, p1);
}

double AxisMapping::Position(double value) const {
  if (scale_ == AxisScale::Linear) return (value - lo_) / (hi_ - lo_);
  return (std::log(value) - std::log(lo_)) / (std::log(hi_) - std::log(lo_));
}

std::optional<double> AxisMapping::ToPixel(double value) const {
  if (scale_ == AxisScale::Log && !(value > 0)) return std::nullopt;
  return p0_ + Position(value) * (p1_ - p0_);
}

double AxisMapping::ToValue(double pixel) const {
  const double t = (pixel - p0_) / (p1_ - p0_);
  if (scale_ == AxisScale::Linear) return lo_ + t * (hi_ - lo_);
  return std::exp(std::log(lo_) + t * (std::log(hi_) - std::log(lo_)));
}

std::vector<AxisTick> AxisMapping::Ticks(int maxLabels) const {
  maxLabels = std::max(maxLabels, 2);
  std::vector<AxisTick> ticks;
  const double slack = kEdgeSlack * (scale_ == AxisScale::Linear ? hi_ - lo_ : 0);
  const auto inRange = [&](double v) {
    if (scale_ == AxisScale::Log) return v >= lo_ * (1 - kEdgeSlack) && v <= hi_ * (1 + kEdgeSlack);
    return v >= lo_ - slack && v <= hi_ + slack;
  };

  if (scale_ == AxisScale::Linear) {
    // The finest step m·10^k whose multiples within the range are no more than maxLabels.
    int k = FloorDecade((hi_ - lo_) / maxLabels) - 1;
    for (;; ++k) {
      for (int m : kSteps) {
        const double step = DecimalValue(m, k);
        const double first = std::ceil((lo_ - slack) / step);
        const double last = std::floor((hi_ + slack) / step);
        if (last - first + 1 > maxLabels) continue;
        const int count = static_cast<int>(last - first) + 1;
        for (int j = 0; j < count; ++j) {
          ticks.push_back({DecimalValue((first + j) * m, k), true, false});
        }
        return ticks;
      }
    }
  }

  const int kLo = FloorDecade(lo_);
  const int kHi = FloorDecade(hi_);
  const int decades = kHi - kLo;
  const bool minor = decades <= kMinorDecades;
  int labelledSteps = 0;
  for (int k = kLo; k <= kHi; ++k) {
    for (int m : kSteps) labelledSteps += inRange(DecimalValue(m, k)) ? 1 : 0;
  }
  const bool oneTwoFive = minor && labelledSteps <= maxLabels;
  // Powers of ten labelled every stride decades, counted from 10^0 so the labels stay put when
  // the range moves.
  const int powers = decades + 1;
  const int stride = oneTwoFive ? 1 : std::max(1, (powers + maxLabels - 1) / maxLabels);
  for (int k = kLo; k <= kHi; ++k) {
    const bool strided = k % stride == 0;
    for (int m = 1; m <= 9; ++m) {
      if (m > 1 && !minor) break;
      const double v = DecimalValue(m, k);
      if (!inRange(v)) continue;
      if (!minor && !strided) continue;
      const bool labelled = oneTwoFive ? (m == 1 || m == 2 || m == 5) : (m == 1 && strided);
      ticks.push_back({v, labelled, m == 1});
    }
  }
  return ticks;
}

}  // namespace korvane
