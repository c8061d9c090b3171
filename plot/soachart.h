// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>

#include "analysis/trajectory.h"
#include "plot/axismapping.h"
#include "plot/plotscene.h"

namespace korvane {

// The SOA chart of one device: the boundaries at 25 °C (blue) and derated (red), the rated
// second-breakdown line through its two points, Vceo, and for each load its trajectory at full
// swing, its resistive line (φ = 0, dashed) and the point of peak dissipation. Linear axes run
// from 0 to 2·V_H (twice the high rail); log-log axes span whole decades, as a datasheet's graph
// does.
PlotScene BuildSoaScene(const ChartData& data, AxisScale scale, QSizeF size, const QFont& font);

}  // namespace korvane
