// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speaker/impedancecurve.h"

#include <algorithm>
#include <cmath>

#include "core/mathconstants.h"

namespace korvane {

ImpedancePoint ImpedanceCurve::At(double hz) const {
  if (hz <= points_.front().hz) return {hz, points_.front().ohms, points_.front().phaseDeg};
  if (hz >= points_.back().hz) return {hz, points_.back().ohms, points_.back().phaseDeg};
  // The first point above hz; the one before it is at or below.
  const auto above = std::upper_bound(points_.begin(), points_.end(), hz,
                                      [](double f, const ImpedancePoint& p) { return f < p.hz; });
  const ImpedancePoint& lo = *(above - 1);
  const ImpedancePoint& hi = *above;
  const double t = std::log(hz / lo.hz) / std::log(hi.hz / lo.hz);
  return {hz, lo.ohms + t * (hi.ohms - lo.ohms), lo.phaseDeg + t * (hi.phaseDeg - lo.phaseDeg)};
}

std::complex<double> ImpedanceCurve::ComplexAt(double hz) const {
  const ImpedancePoint p = At(hz);
  return std::polar(p.ohms, p.phaseDeg * kPi / 180);
}

}  // namespace korvane
