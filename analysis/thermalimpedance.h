// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>
#include <vector>

namespace korvane {

// One point of a datasheet's single-pulse transient thermal response: after a pulse of t seconds
// the junction has risen by r·RthJC·P.
struct ZthPoint {
  double t = 0;  // s
  double r = 0;  // a fraction of RthJC, 0 to 1
};

// One element of a Foster network: R in °C/W, τ in seconds.
struct FosterElement {
  double r = 0;
  double tau = 0;
};

// The junction-to-case transient thermal impedance as a Foster network:
//   Zth(t) = Σ R_i·(1 − e^(−t/τ_i)),  Zth(∞) = Σ R_i = RthJC.
class FosterNetwork {
 public:
  FosterNetwork() = default;
  explicit FosterNetwork(std::vector<FosterElement> elements) : elements_(std::move(elements)) {}

  const std::vector<FosterElement>& Elements() const { return elements_; }
  // Σ R_i, °C/W.
  double Total() const;
  // Zth(t), °C/W; 0 at t ≤ 0.
  double At(double t) const;

 private:
  std::vector<FosterElement> elements_;
};

// A network fitted to datasheet points, and how far it strays from them.
struct ZthFit {
  FosterNetwork network;
  // The largest |Zth(t_k)/RthJC − r_k| over the points, a fraction of RthJC.
  double maxError = 0;
};

// A Foster network with R_i ≥ 0 and Σ R_i = rthJC whose Zth passes as near the points (sorted by
// t, 0 < r ≤ 1) as least squares on a fixed ladder of time constants allows (MODEL.md, "Transient
// thermal impedance").
ZthFit FitFoster(const std::vector<ZthPoint>& points, double rthJC);

// count times (at least 2) spaced evenly in log t from `from` to `to` (0 < from < to), for drawing.
std::vector<double> LogSpaced(double from, double to, int count);

}  // namespace korvane
