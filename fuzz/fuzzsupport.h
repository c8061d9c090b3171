// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <string>

// What the fuzz targets share: the application the fonts and the locale need, the user's two
// kinds of number format, a failure report, and a reference for the 15-digit number text built
// without the program's own conversions.
namespace korvane::fuzz {

// Creates the application once, on the offscreen platform, and pins the C library's number
// format to the point, so that printf and strtod in the references never follow the user's.
void StartApplication();

QLocale PointLocale();
QLocale CommaLocale();

// Prints what went wrong with the text involved (escaped, so blanks and odd characters show)
// and aborts, which libFuzzer records as a crash with the input that caused it.
[[noreturn]] void Fail(const char* what, const QString& text, const QString& detail = QString());

// The text as C++ source: printable ASCII as is, anything else as \uXXXX.
std::string Escaped(const QString& text);

// The messages of the four failures, written out here rather than taken from the program.
QString NotANumberMessage(const QString& text);
extern const QString kDivideByZeroMessage;
extern const QString kInvalidOperationMessage;
extern const QString kOverflowMessage;

// A finite non-zero double rounded to 15 significant digits, half up on its exact decimal
// expansion: the value is (negative ? -1 : 1) * 0.digits * 10^exponent, digits without
// trailing zeros.
struct Decimal15 {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
Decimal15 RoundTo15(double value);

// The double nearest to the rounded decimal (an infinity when it lies beyond the range).
double NearestDouble(const Decimal15& decimal);

// The text the number format rules give for the rounded decimal.
QString ExpectedText(const Decimal15& decimal, QChar separator);

}  // namespace korvane::fuzz
