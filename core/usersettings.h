// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSettings>

namespace korvane {

// The user's settings: ~/.config/Korvane/Korvane.conf on Linux, the registry key
// HKEY_CURRENT_USER\Software\Korvane\Korvane on Windows. Only choices live there (the recent
// designs, the language), never a design.
QSettings UserSettings();

}  // namespace korvane
