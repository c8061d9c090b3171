// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace korvane {

// The decimal separator of the user's current locale, read at every conversion.
QChar DecimalSeparator();

// Text to number, in the program's own strict grammar: blanks (U+0020 only), an optional sign,
// digits with at most one decimal separator, an optional exponent, blanks. Anything else raises
// CalcError::NotANumber with the text as typed. A value beyond the double range is an overflow;
// one too small for it reads as 0.
double ParseNumber(const QString& text);

// Number to text: 15 significant digits rounded half up on the exact decimal expansion, trailing
// zeros dropped, fixed notation for decimal exponents -3 to 15, scientific otherwise.
QString FormatNumber(double value);

// Tick labels and spinner positions: a plain decimal integer.
QString FormatInteger(int value);

}  // namespace korvane
