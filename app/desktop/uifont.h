// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace korvane {

// The windows' font, "ＭＳ Ｐゴシック" at the given pixel height, with free Japanese fonts standing
// in where it is missing.
QFont UiFont(int pixelHeight = 12);

// Makes UiFont() the application's font and the windows' icon the program's.
void SetUpLook();

}  // namespace korvane
