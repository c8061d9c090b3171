// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>

#include "analysis/trajectory.h"
#include "plot/plotscene.h"

namespace korvane {

// Ppk (solid, left axis) and EPDR (dashed, right axis) against |φ| from 0 to 89.9° for each load,
// with the chosen angle marked.
PlotScene BuildPhaseScene(const ChartData& data, QSizeF size, const QFont& font);

}  // namespace korvane
