// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/analysisinputerror.h"
#include "analysis/thermalimpedance.h"
#include "core/analysistexts.h"
#include "core/designparams.h"
#include "core/loads.h"
#include "speaker/impedancecurve.h"

namespace korvane {

// Second breakdown from two points of the datasheet's DC SOA at 25 °C: a straight line on
// log-log axes, I = I1 · (V / V1)^(−n).
struct SecondBreakdownLine {
  double v1 = 0;
  double i1 = 0;
  double v2 = 0;
  double i2 = 0;

  // n = ln(I1 / I2) / ln(V2 / V1); above zero for a falling line.
  double Exponent() const;
  // The line's current at vce (> 0), at 25 °C.
  double CurrentAt(double vce) const;
};

// The largest |φ| the inputs accept, degrees; the phase sweep ends there too.
inline constexpr double kLargestPhaseDeg = 89.9;

// The numbers the analysis works from, read and checked.
struct AnalysisInputs {
  double vcc = 0;                          // V, the nominal rail
  double supplyRo = 0;                     // Ω
  double vsat = 0;                         // V
  std::array<double, kLoadCount> loads{};  // |Z|, Ω; 0 = no load
  double pc25 = 0;                         // W
  double rthJC = 0;                        // °C/W
  double icMax = 0;                        // A
  double vceo = 0;                         // V
  double rthCA = 0;                        // °C/W, the heat sink of one device
  double tempLimit = 0;                    // °C, the ambient the design must survive
  double deratedPc = 0;                    // W, the main chart's derated dissipation at tempLimit
  double phaseDeg = 0;                     // φ, degrees, −89.9 to 89.9; negative: capacitive
  double devices = 1;                      // N, a whole number
  std::optional<SecondBreakdownLine> secondBreakdown;  // none when its four texts are empty
  double sbDerating = 100.0 / 235;                     // k, % per °C

  double mainsTolPct = 10;      // t, %: the high rail V_H = Vcc·(1 + t/100)
  bool regulated = false;       // Ro acts at peaks too
  double emitterRe = 0.22;      // Ω per device
  double iq = 0.1;              // A per device
  double dvbe = 0;              // V (typed in mV): Vbe spread between parallel devices
  double overdriveDb = 0;       // dB past the clipping point
  std::optional<double> rthCs;  // °C/W per device, case to the shared sink
  std::optional<double> rthSa;  // °C/W, the shared sink to ambient
  double channels = 1;          // channels on the shared sink, a whole number
  double tjMax = 0;             // °C, Pc25·RthJC + 25
  double tjDesign = 0;          // °C, as typed, or Tj,max − 25
  // A load's impedance curve, where it has one: then the load is analysed at every frequency of
  // the curve instead of at its |Z| and φ (its Rl-n stays the main chart's nominal load).
  std::array<std::optional<ImpedanceCurve>, kLoadCount> curves;

  // The transient thermal impedance, as points of the single-pulse curve or as a Foster network;
  // at most one of the two is given, and with neither the analysis is the steady-state bound.
  std::vector<ZthPoint> zthPoints;       // rising in t, 0 < r ≤ 1 and never falling
  std::vector<FosterElement> zthFoster;  // each R ≥ 0 and τ > 0, Σ R = RthJC within 1 %
  double freqHz = 20;                    // f, the signal's frequency, 0.1 Hz to 100 kHz
  std::optional<double> ilim;            // A per half, the protection's current limit (> 0)
  double tLimit = 0;                     // s, its response time (> 0), with ilim

  bool HasZth() const { return !zthPoints.empty() || !zthFoster.empty(); }

  // V_H, the rail the stresses are taken at.
  double HighRail() const;
};

// Reads the inputs in this order, each text parsed with ParseNumber and checked as soon as it is
// read, so the first bad text in the order is the one reported:
//   Vcc, SupplyRo (≥ 0), Vsat (≥ 0, and Vcc above it), Rl1, Rl2, Rl3 (each ≥ 0);
//   Pc25, RthJC, IcMax, Vceo, RthCA, TempLimit; then the main window's derating of Pc25 at
//   TempLimit, computed afresh (the main window's label is neither read nor written);
//   φ (−89.9 to 89.9), N (a whole number ≥ 1), the second-breakdown points V1, I1, V2, I2 (all
//   four empty, or all four numbers above zero on a line falling faster than Vce·Ic = constant,
//   n > 1), k (empty: 100/235; otherwise ≥ 0);
//   t (0 to 100), regulated ("0" or "1", blanks around it allowed), Re, Iq, ΔVbe (each ≥ 0),
//   the overdrive (0 to 40), Rth(c-s), Rth(s-a) (each empty or ≥ 0), the channels (a whole
//   number ≥ 1); then Tj,max = Pc25·RthJC + 25 and the design Tj (empty: Tj,max − 25; otherwise
//   above TempLimit and at most Tj,max); the transient thermal impedance's points or Foster
//   network (each empty, not both given), f, Ilim and its response time (both empty or both > 0).
// A list is pairs "a:b" between ',' or ';' (';' only where ',' is the decimal separator).
// Blanks alone count as empty wherever empty has a meaning. A text that fails raises
// AnalysisInputError naming it; an arithmetic failure of the derating raises CalcError, as the
// main window's derating does.
AnalysisInputs ReadAnalysisInputs(const TDesignParams& design, const AnalysisTexts& own);

}  // namespace korvane
