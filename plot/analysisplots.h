// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "analysis/loadanalysis.h"
#include "plot/plotscene.h"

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
  std::vector<VceIc> trajectory;  // at full swing and the chosen φ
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

// The curves of every load of the result. Raises the program's arithmetic errors, as the
// analysis does.
std::array<std::optional<LoadCurves>, kLoadCount> TraceLoads(const AnalysisResult& result);

// The SOA chart of one device: the boundaries at 25 °C (blue) and derated (red), the rated
// second-breakdown line through its two points, Vceo, and for each load its trajectory at full
// swing, its resistive line (φ = 0, dashed) and the point of peak dissipation. Linear axes run
// from 0 to 2·Vcc; log-log axes span whole decades, as a datasheet's graph does.
PlotScene BuildSoaScene(const ChartData& data, AxisScale scale, QSizeF size, const QFont& font);

// Ppk (solid, left axis) and EPDR (dashed, right axis) against |φ| from 0 to 89.9° for each load,
// with the chosen angle marked.
PlotScene BuildPhaseScene(const ChartData& data, QSizeF size, const QFont& font);

// A chart with nothing to show yet: its frame and a line of text.
PlotScene MessageScene(QSizeF size, const QFont& font, const QString& message);

// The smallest of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten at or above value
// (> 0): the top of a linear axis.
double NiceCeiling(double value);

}  // namespace korvane
