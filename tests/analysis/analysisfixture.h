// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cmath>
#include <numbers>

#include "analysis/analysisinputs.h"

namespace korvane::testing_support {

inline constexpr double kPi = std::numbers::pi;

// Inputs for a stage built by hand: device ratings generous enough never to bind unless a test
// sets them.
inline AnalysisInputs StageInputs(double vcc, double supplyRo, double vsat, double devices = 1) {
  AnalysisInputs in;
  in.vcc = vcc;
  in.supplyRo = supplyRo;
  in.vsat = vsat;
  in.loads = {8, 0, 0};
  in.pc25 = 1e6;
  in.rthJC = 1;
  in.icMax = 1e6;
  in.vceo = 1e6;
  in.rthCA = 0.3;
  in.tempLimit = 25;
  in.deratedPc = 1e6;
  in.devices = devices;
  return in;
}

inline double Relative(double actual, double expected) {
  return std::fabs(actual - expected) / std::fabs(expected);
}

}  // namespace korvane::testing_support
