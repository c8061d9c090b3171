// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/usersettings.h"

namespace korvane {

QSettings UserSettings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Korvane"), QStringLiteral("Korvane"));
}

}  // namespace korvane
