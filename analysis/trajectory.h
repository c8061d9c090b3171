// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/loadanalysis.h"
#include "analysis/outputstage.h"
#include "analysis/soa.h"

namespace korvane {

// Ppk and EPDR over the phase angle for each load; empty for a load of 0.
using PhaseSweeps = std::array<std::vector<PhasePoint>, kLoadCount>;

// The derated boundary the chart draws in red and the cursor read-out measures against. The
// second-breakdown derating follows each load's case temperature, so with several loads this is
// the hottest one's, the strictest; without loads the case sits at the ambient, TempLimit.
struct ChartBoundary {
  SoaBoundary boundary;
  double tc = 0;  // °C
};
ChartBoundary DeratedForChart(const AnalysisResult& result);

// One load's curves in volts and amperes, per device.
struct LoadCurves {
  std::vector<VceIc> trajectory;  // at the drive level of Ppk and the chosen φ
  double driveDb = 0;             // that level, dB past the clipping point (−∞ at idle)
  std::vector<VceIc> resistive;   // at full swing with φ = 0: the resistive load line
  double peakCurrent = 0;         // the largest Ic of either, A
};

// Everything the two charts draw, computed once for each recalculation; the scenes only map it
// to pixels, for whatever size and axes the charts have.
struct ChartData {
  AnalysisResult result;
  std::array<std::optional<LoadCurves>, kLoadCount> loads;
  ChartBoundary derated;
  PhaseSweeps sweeps;
};

// One load's curves, from its figures. Raises the program's arithmetic errors, as the analysis
// does.
LoadCurves TraceLoad(const LoadFigures& figures);

}  // namespace korvane
