// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "analysis/loadanalysis.h"

namespace korvane {

// The analysis per load at full precision, the figures of the analysis figures' table that have a
// text caption, in its order: the conditions the figures are taken at, then a block of lines for
// each load, "Rl-k: --" for a load of 0 and "--" for a figure not worked out.
QString AnalysisText(const AnalysisResult& result);
// The same as JSON on one line, the figures that have a JSON key, the conditions in an object of
// their own; null for a load of 0 and for a figure not worked out. A load with an impedance curve
// adds its "curve" (output/curvetext.h).
QByteArray AnalysisJson(const AnalysisResult& result);

}  // namespace korvane
