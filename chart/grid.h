// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvane {

class ChartCanvas;
class TDesignParams;
struct ChartState;

// The first drawing stage: background, axes, grid lines every 10 units, tick marks and labels.
// Reads the two full scales into the chart state.
void DrawGrid(const TDesignParams& params, ChartCanvas& canvas, ChartState& state);

}  // namespace korvane
