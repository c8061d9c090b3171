// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace korvane {

enum class AxisScale {
  Linear,
  Log,  // logarithmic, as a datasheet's SOA graph: decades of equal length
};

// One mark on an axis.
struct AxisTick {
  double value = 0;       // the nearest double to the decimal it stands for (0.2, 50, 1e-3)
  bool labelled = false;  // carries a label
  bool decade = false;    // a power of ten on a log axis: drawn stronger
};

// Values to pixels along one axis, and back. Pure: the window keeps one per axis and redraws.
class AxisMapping {
 public:
  // Values lo..hi onto pixels p0..p1 (p1 < p0 for a vertical axis that rises). nullopt when the
  // range cannot be mapped: a bound that is not finite, lo ≥ hi, p0 = p1, or lo ≤ 0 on log axes.
  static std::optional<AxisMapping> Make(AxisScale scale, double lo, double hi, double p0,
                                         double p1);

  AxisScale Scale() const { return scale_; }
  double Lo() const { return lo_; }
  double Hi() const { return hi_; }

  // The pixel of value, not clamped to the axis; nullopt for a value at or below 0 on a log axis,
  // which lies infinitely far below its end.
  std::optional<double> ToPixel(double value) const;
  // The value at pixel, the inverse of ToPixel (for the cursor read-out).
  double ToValue(double pixel) const;

  // Marks from lo to hi in rising order with at most maxLabels labels (at least 2). Linear axes:
  // every multiple of one step of 1, 2 or 5 times a power of ten, the finest that fits. Log axes:
  // 1 to 9 times each power of ten (only the powers over more than 12 decades), labelled at 1, 2
  // and 5, or at fewer powers of ten where those do not fit.
  std::vector<AxisTick> Ticks(int maxLabels) const;

 private:
  AxisMapping(AxisScale scale, double lo, double hi, double p0, double p1);
  double Position(double value) const;  // lo → 0, hi → 1

  AxisScale scale_;
  double lo_;
  double hi_;
  double p0_;
  double p1_;
};

// The whole decades around lo..hi (0 < lo ≤ hi): 10^floor(log10 lo) to 10^ceil(log10 hi), at least
// one decade apart.
std::pair<double, double> DecadesAround(double lo, double hi);

// The nearest double to m·10^k, for a whole m below 2^53.
double DecimalValue(double m, int k);

}  // namespace korvane
