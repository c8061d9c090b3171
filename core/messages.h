// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace korvane {

// The text of the error box: the message, with a full stop added unless it already ends in a
// character at or below the full stop in code order.
QString ErrorBoxText(const QString& message);

}  // namespace korvane
