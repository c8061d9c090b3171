// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "analysis/curvefigures.h"

namespace korvane {

// A curve load's figures at every frequency as the JSON object of the load's "curve" key: the
// lowest EPDR and the largest Ppk with their frequencies, the frequency of the largest mean
// dissipation and the one whose verdict stands for the load, with the junction's peak temperature
// where it was worked out, then the points {hz, z, phase_deg, epdr, ppk}.
QByteArray CurveJson(const CurveFigures& curve);

// The same for the text output: lines indented as a load's figures are, without the points.
QString CurveText(const CurveFigures& curve);

}  // namespace korvane
