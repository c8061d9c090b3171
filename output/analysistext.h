// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "analysis/loadanalysis.h"

namespace korvane {

// The analysis per load at full precision, the figures of the analysis figures' table that have a
// text caption, in its order: a block of lines for each load, "Rl-k: --" for a load of 0.
QString AnalysisText(const AnalysisResult& result);
// The same as JSON on one line, the figures that have a JSON key; null for a load of 0.
QByteArray AnalysisJson(const AnalysisResult& result);

}  // namespace korvane
