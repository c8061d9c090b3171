// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/harmonicload.h"

#include <cmath>

#include "core/mathconstants.h"

namespace korvane {

HarmonicLoad HarmonicLoadOf(const ImpedanceCurve& curve, double hz, double ohms, double phaseRad) {
  const double r = ohms * std::cos(phaseRad);
  const double x = ohms * std::sin(phaseRad);
  HarmonicLoad load;
  for (int k = 3; k <= kHighestCorrectedHarmonic; k += 2) {
    // The series circuit: an inductance's reactance grows with the harmonic, a capacitance's falls.
    const std::complex<double> circuit(r, x >= 0 ? k * x : x / k);
    load.admittanceDifference.push_back(1.0 / curve.ComplexAt(k * hz) - 1.0 / circuit);
  }
  return load;
}

std::vector<double> ClippedSineHarmonics(double drive, double clip, int highest) {
  // b_k = (4/π)·∫₀^{π/2} v(θ)·sin kθ dθ, the drive D·sin θ up to θc = asin(C/D) and C after:
  // (D/2)·[sin((k−1)θc)/(k−1) − sin((k+1)θc)/(k+1)] + C·cos(kθc)/k, the first term θc for k = 1.
  const double thetaC = std::asin(clip / drive);
  const auto s = [&](int m) { return m == 0 ? thetaC : std::sin(m * thetaC) / m; };
  std::vector<double> b;
  for (int k = 1; k <= highest; k += 2) {
    b.push_back(4 / kPi * (drive / 2 * (s(k - 1) - s(k + 1)) + clip * std::cos(k * thetaC) / k));
  }
  return b;
}

}  // namespace korvane
