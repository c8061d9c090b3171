// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvane {

class ChartCanvas;
class TDesignParams;
struct ChartState;

// What one curve did: the points of its loop, and the running voltage where the loop ended.
struct TraceResult {
  std::uint64_t points = 0;
  double endVolts = 0;
};

// One allowable-dissipation curve Ic = Pc / Vce from 1 V, flat at icMax, closed by a drop to the
// axis at the first running voltage not below vceo.
TraceResult TracePcCurve(ChartCanvas& canvas, const ChartState& state, double pc, double icMax,
                         double vceo);

// The rated curve (blue) and the derated one (red), the latter from the label's text.
void DrawPcCurves(const TDesignParams& params, ChartCanvas& canvas, const ChartState& state);

}  // namespace korvane
