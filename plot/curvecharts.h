// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>

#include "analysis/trajectory.h"
#include "plot/plotscene.h"

namespace korvane {

// The loads with an impedance curve, against frequency on a log axis; each says so where no load
// has one.

// |Z| (solid, left axis) and φ (dashed, right axis) of each curve.
PlotScene BuildImpedanceScene(const ChartData& data, QSizeF size, const QFont& font);

// Ppk (solid, left axis) and Howard's EPDR (dashed, right axis) at each frequency of each curve,
// the largest Ppk and the lowest EPDR marked.
PlotScene BuildCurveStressScene(const ChartData& data, QSizeF size, const QFont& font);

}  // namespace korvane
