// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <complex>
#include <vector>

#include "speaker/impedancecurve.h"

namespace korvane {

// The odd harmonics a clipped output's current is corrected for: 3, 5, ... up to this one. Each
// beyond it sees the stage's series circuit (MODEL.md, section 11, for the bound on what that
// leaves out).
inline constexpr int kHighestCorrectedHarmonic = 15;

// A load whose impedance at the signal's harmonics is not its series circuit's: for a clipped
// output, the k-th harmonic sees Z(k·f) of an impedance curve where the stage's series R-L or R-C
// circuit (which has Z(f) at the fundamental) gives R + jk·X or R − jX/k.
struct HarmonicLoad {
  // 1/Z(k·f) − 1/Zc(k), S, for k = 3, 5, ..., kHighestCorrectedHarmonic in order.
  std::vector<std::complex<double>> admittanceDifference;
};

// The harmonics of a signal at hz through curve, against the series circuit of |Z|∠φ (ohms,
// phaseRad) at hz.
HarmonicLoad HarmonicLoadOf(const ImpedanceCurve& curve, double hz, double ohms, double phaseRad);

// The odd sine coefficients b_k of a sine of amplitude drive clipped at ±clip (drive > clip > 0):
// v(θ) = Σ b_k·sin kθ, in closed form, for k = 1, 3, ..., highest.
std::vector<double> ClippedSineHarmonics(double drive, double clip, int highest);

}  // namespace korvane
