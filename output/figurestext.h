// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "info/infofigures.h"

namespace korvane {

// The information figures as the information window words them, one line each.
QString FiguresText(const InfoFigureTexts& figures);
// The same as JSON on one line: each value the text the window shows, "--" included.
QByteArray FiguresJson(const InfoFigureTexts& figures);

}  // namespace korvane
