// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include "analysis/trajectory.h"
#include "plot/plotscene.h"

namespace korvane {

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
