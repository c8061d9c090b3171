// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/analysisinputs.h"
#include "analysis/outputstage.h"
#include "analysis/soa.h"

namespace korvane {

// Everything the analysis says about one load.
struct LoadFigures {
  double loadOhms = 0;  // |Z|
  StageParams stage;

  double vpMax = 0;        // V peak, the largest unclipped amplitude
  double outputWatts = 0;  // W into |Z|·cos φ at Vp,max

  PeakDissipation peak;  // Ppk, per device, and where it lies
  double epdr = 0;       // Ω: Vcc² / (4·N·Ppk) − Ro

  MeanDissipationPeak worstMean;  // per device, continuous sine

  double tjMax = 0;              // °C, Pc25·RthJC + 25
  double rthCaMax = 0;           // °C/W per device: (Tj,max − TempLimit) / worst mean − RthJC
  bool heatSinkSuffices = true;  // false when rthCaMax is negative: no heat sink is good enough
  double tc = 0;                 // °C, TempLimit + worst mean · RthCA

  SoaBoundary derated;  // at this load's Tc (the second-breakdown derating follows Tc)
  SoaVerdict verdict;   // against the derated boundary

  double offDeviceVceMax = 0;  // V, 2·Vcc − Vsat
  bool vceoCoversOffDevice = true;
};

// The whole analysis: the rated boundary, and the figures for each load (none for a load of 0).
struct AnalysisResult {
  AnalysisInputs inputs;
  SoaBoundary rated;
  std::array<std::optional<LoadFigures>, kLoadCount> loads;
};

// The stage of one load at phase angle phaseDeg (degrees, either sign: the figures depend on
// |φ| only).
StageParams StageFor(const AnalysisInputs& in, double loadOhms, double phaseDeg);

// The figures of one load (> 0) at phase angle phaseDeg. Raises the program's arithmetic errors
// where a figure leaves the double range or divides by zero.
LoadFigures AnalyseLoad(const AnalysisInputs& in, double loadOhms, double phaseDeg);

// The figures of every load at the inputs' phase angle.
AnalysisResult Analyse(const AnalysisInputs& in);

// Ppk and EPDR of one load at one phase angle, for a sweep over φ.
struct PhasePoint {
  double phaseDeg = 0;
  double ppk = 0;   // W per device
  double epdr = 0;  // Ω
};

// count points (at least 2) from 0 to 89.9 degrees, evenly spaced.
std::vector<PhasePoint> SweepPhase(const AnalysisInputs& in, double loadOhms, int count);

// A sweep made for sweptDevices devices, for in.devices with the same supply, stage and load: Ppk
// per device scales exactly as 1/N and EPDR not at all (MODEL.md), so only the scaling is
// rounded. Raises where SweepPhase would. nullopt where a swept Ppk is not a normal double: the
// digits it lost would stay lost.
std::optional<std::vector<PhasePoint>> RescaleSweep(const std::vector<PhasePoint>& sweep,
                                                    double sweptDevices, const AnalysisInputs& in);

// EPDR = Vcc² / (4·N·Ppk) − Ro: the resistance that would give the same peak on the same supply.
double EquivalentPeakDissipationResistance(const StageParams& stage, double ppk);

}  // namespace korvane
