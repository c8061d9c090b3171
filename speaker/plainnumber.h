// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

#include <optional>

namespace korvane {

// A finite number written plainly, as measurement files and model texts hold them: an optional
// sign, digits with a decimal point, an exponent; nothing else, no blanks, not "inf" or "nan".
std::optional<double> PlainNumber(QByteArrayView text);

}  // namespace korvane
