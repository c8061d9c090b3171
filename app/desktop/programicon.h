// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace korvane {

// The program's icon, 32 and 256 pixels, read from its files only when a size of it is first
// asked for. Every answer is the one the icon read at once would give.
QIcon ProgramIcon();

}  // namespace korvane
