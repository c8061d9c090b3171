// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <complex>
#include <variant>

#include "speaker/curveerror.h"
#include "speaker/impedancecurve.h"

namespace korvane {

// How the driver is mounted.
enum class Enclosure {
  FreeAir,  // "free": no box
  Closed,   // "closed": a sealed box of volume Vb
  Vented,   // "vented": a box of volume Vb with a port tuned to fb, lossless
};

// A driver's small-signal parameters and its box, in the units users type them in.
struct ThieleSmallModel {
  double re = 0;    // Ω, the voice coil's resistance
  double leMh = 0;  // mH, its inductance, ≥ 0
  double fs = 0;    // Hz, the free-air resonance
  double qms = 0;   // the mechanical Q
  double qes = 0;   // the electrical Q
  Enclosure box = Enclosure::FreeAir;
  double vasL = 0;  // litres, the air volume of the suspension's compliance (a box only)
  double vbL = 0;   // litres, the box (a box only)
  double fb = 0;    // Hz, the port's tuning (a vented box only)

  friend bool operator==(const ThieleSmallModel&, const ThieleSmallModel&) = default;
};

// The model's frequencies: 1/24-octave steps from 5 Hz, and 20 kHz itself as the last.
inline constexpr double kModelLowestHz = 5;
inline constexpr double kModelHighestHz = 20000;
inline constexpr int kModelStepsPerOctave = 24;

using ThieleSmallOrError = std::variant<ThieleSmallModel, ThieleSmallError>;

// Reads "Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30": name=value parts
// separated by commas, semicolons or blanks, in any order, names in any case, numbers with a
// decimal point (the comma separates). Re, fs, Qms, Qes are needed, Le is 0 and the box free air
// when left out; a closed box needs Vas and Vb, a vented one fb as well.
ThieleSmallOrError ParseThieleSmall(const QString& text);

// The model's impedance at hz (> 0), from its electrical analogue (MODEL.md, "Loudspeakers").
std::complex<double> ModelImpedance(const ThieleSmallModel& model, double hz);

// The model's curve at its frequencies.
ImpedanceCurve ModelCurve(const ThieleSmallModel& model);

}  // namespace korvane
