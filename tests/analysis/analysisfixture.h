// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cmath>
#include <numbers>

#include "analysis/analysisinputs.h"
#include "analysis/loadanalysis.h"

namespace korvane::testing_support {

inline constexpr double kPi = std::numbers::pi;

// Inputs for a stage built by hand: device ratings generous enough never to bind unless a test
// sets them, and the simplest stage: the nominal rail, a regulated supply (its Ro acts at peaks as
// well), no emitter resistors, no bias, no Vbe spread, no overdrive, the heat sink sized for
// Tj,max itself.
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
  in.sbDerating = 0;
  in.mainsTolPct = 0;
  in.regulated = true;
  in.emitterRe = 0;
  in.iq = 0;
  in.dvbe = 0;
  in.overdriveDb = 0;
  in.tjMax = in.pc25 * in.rthJC + 25;
  in.tjDesign = in.tjMax;
  return in;
}

// The same stage with the sustained ratings changed: Tj,max follows Pc25 and RthJC.
inline void SetRatings(AnalysisInputs& in, double pc25, double rthJC) {
  in.pc25 = pc25;
  in.rthJC = rthJC;
  in.tjMax = pc25 * rthJC + 25;
  in.tjDesign = in.tjMax;
}

inline double Relative(double actual, double expected) {
  return std::fabs(actual - expected) / std::fabs(expected);
}

// One load's figures by hand, every one a different number that prints short, so that a figure
// read from the wrong field shows; a few take more than four significant digits. Safe by 50 %,
// with Vceo and the heat sink enough; no Rth(c-s), so the shared heat sink is not worked out.
inline LoadFigures FiguresApart() {
  LoadFigures f;
  f.loadOhms = 4;
  f.vpMax = 40.5;
  f.outputWatts = 102.5;
  f.vpMaxPeak = 44.5;
  f.peak.watts = 185.25;
  f.worstOverdriveDb = 3.5;
  f.epdr = 0.875;
  f.idleWatts = 2.75;
  f.worstMean.watts = 40.125;
  f.worstMean.vp = 25.5;
  f.worstMean.outputWatts = 60.75;
  f.eighthSineWatts = 20.5;
  f.eighthNoiseWatts = 24.25;
  f.tjMax = 150;
  f.tjDesign = 125;
  f.rthCaMax = 1.5;
  f.rthCaMaxEighthNoise = 2.25;
  f.tc = 102.0625;
  f.offDeviceVceMax = 88;
  f.verdict.safe = true;
  f.verdict.margin = 1.5;
  return f;
}

}  // namespace korvane::testing_support
