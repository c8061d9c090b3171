// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace korvane {

// The pieces of the one-line JSON the command line writes, each as JSON writes it, in UTF-8.

// A text, quotes included.
QByteArray JsonString(const QString& text);
// A number as short as reads back exactly; null where it is not finite, as JSON has no infinity.
QByteArray JsonNumber(double value);
QByteArray JsonBool(bool value);

}  // namespace korvane
