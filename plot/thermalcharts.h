// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>

#include "analysis/trajectory.h"
#include "plot/plotscene.h"

namespace korvane {

// The junction temperature in time, as line charts: each says so where the transient thermal
// impedance is not given.

// Tj(t) over one period at the signal's frequency for each load, at the drive level of its
// Tj,pk, with each load's Tc and the Tj,max and design Tj lines.
PlotScene BuildTemperatureTimeScene(const ChartData& data, QSizeF size, const QFont& font);

// Tj,pk against the frequency, 5 Hz to 20 kHz on a log axis, for each load, with the chosen
// frequency marked on each curve and the lowest safe frequency on the Tj,max line.
PlotScene BuildTemperatureFrequencyScene(const ChartData& data, QSizeF size, const QFont& font);

// Zth(t) of the network on log-log axes, with the datasheet's points it was fitted to.
PlotScene BuildZthScene(const ChartData& data, QSizeF size, const QFont& font);

}  // namespace korvane
