// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvane {

class ChartCanvas;
class TDesignParams;
struct ChartState;

// What one load line did: its points, and the load voltage of the last one.
struct LoadLineResult {
  std::uint64_t points = 0;
  double lastVolts = 0;
};

// The operating line of a resistive load fed from vcc through the supply's output impedance, in
// 0.1 V steps of load voltage, until the device would fall below vsat or the load voltage passes
// vcc. A load of 0 is none and draws nothing.
LoadLineResult TraceLoadLine(ChartCanvas& canvas, const ChartState& state, double vcc,
                             double supplyRo, double vsat, double load);
// The same, the rest of the line drawn as one straight stroke once more than maxDrawingSteps of
// its steps may have drawn (MaxDrawingSteps of the image above, which no line whose points move
// one way reaches).
LoadLineResult TraceLoadLine(ChartCanvas& canvas, const ChartState& state, double vcc,
                             double supplyRo, double vsat, double load,
                             std::uint64_t maxDrawingSteps);

// The three load lines in their colours.
void DrawLoadLines(const TDesignParams& params, ChartCanvas& canvas, const ChartState& state);

}  // namespace korvane
