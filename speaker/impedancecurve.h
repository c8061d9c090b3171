// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <utility>
#include <vector>

namespace korvane {

// One point of a loudspeaker's impedance: the frequency, Hz (> 0); |Z|, Ω (> 0); the phase angle,
// degrees (−90 to 90; the current lags for a positive angle, an inductive load).
struct ImpedancePoint {
  double hz = 0;
  double ohms = 0;
  double phaseDeg = 0;

  friend bool operator==(const ImpedancePoint&, const ImpedancePoint&) = default;
};

// A load's impedance against frequency: at least one point, the frequencies rising. Between two
// points |Z| and the phase follow straight lines in log f, as a measurement's plot joins them;
// outside the curve's range they keep its end values, so a harmonic above the last point sees
// the last point's impedance.
class ImpedanceCurve {
 public:
  ImpedanceCurve() = default;
  // points as the readers and the model give them: the frequencies rising, |Z| > 0, |φ| ≤ 90°.
  explicit ImpedanceCurve(std::vector<ImpedancePoint> points) : points_(std::move(points)) {}

  const std::vector<ImpedancePoint>& Points() const { return points_; }
  bool IsEmpty() const { return points_.empty(); }

  // The curve at hz (> 0), interpolated as above; the curve must not be empty.
  ImpedancePoint At(double hz) const;
  // The same as a complex impedance, Ω.
  std::complex<double> ComplexAt(double hz) const;

  friend bool operator==(const ImpedanceCurve&, const ImpedanceCurve&) = default;

 private:
  std::vector<ImpedancePoint> points_;
};

}  // namespace korvane
