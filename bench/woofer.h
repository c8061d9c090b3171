// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

#include "speaker/impedancecurve.h"
#include "speaker/thielesmall.h"

namespace korvane::bench {

inline constexpr int kCurvePoints = 400;

// A vented two-way's woofer, 400 points evenly in log f from 10 Hz to 20 kHz, as a measurement
// program exports it; scale multiplies its impedance.
inline ImpedanceCurve Woofer(double scale) {
  ThieleSmallModel m;
  m.re = 3.2 * scale;
  m.leMh = 0.6 * scale;
  m.fs = 26;
  m.qms = 4;
  m.qes = 0.42;
  m.box = Enclosure::Vented;
  m.vasL = 80;
  m.vbL = 30;
  m.fb = 30;
  std::vector<ImpedancePoint> points;
  for (int k = 0; k < kCurvePoints; ++k) {
    const double hz = 10 * std::pow(2000.0, double(k) / (kCurvePoints - 1));
    const std::complex<double> z = ModelImpedance(m, hz);
    points.push_back({hz, std::abs(z), std::arg(z) * 180 / std::numbers::pi});
  }
  return ImpedanceCurve(std::move(points));
}

}  // namespace korvane::bench
