// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any double through FormatNumber, in the point and the comma number format: the text is the one
// the rules give for the value rounded half up to 15 significant digits of its exact expansion,
// and reading it back gives that rounded value.

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/calcerror.h"
#include "core/numbertext.h"
#include "fuzz/fuzzsupport.h"

namespace korvane::fuzz {
namespace {

QString Show(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return QString::fromLatin1(buffer);
}

void CheckValue(double value, QChar separator) {
  const QString text = FormatNumber(value);
  if (std::isinf(value)) {
    if (text != (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"))) {
      Fail("an infinity is not written INF or -INF", text);
    }
    return;
  }
  if (value == 0) {
    if (text != QStringLiteral("0")) Fail("a zero is not written 0", text);
    return;
  }

  const Decimal15 rounded = RoundTo15(value);
  const QString expected = ExpectedText(rounded, separator);
  if (text != expected) {
    Fail("not the text of the 15-digit rounding", text,
         Show(value) + QStringLiteral(" should be written ") + expected);
  }

  const double back = NearestDouble(rounded);
  double read = 0;
  try {
    read = ParseNumber(text);
  } catch (const CalcError& error) {
    if (std::isinf(back) && error.Message() == kOverflowMessage) return;
    Fail("the text does not read back", text, error.Message());
  }
  if (std::isinf(back)) Fail("a text beyond the double range read back", text, Show(read));
  if (read != back) {
    Fail("the text reads back as another value than the rounded one", text,
         Show(read) + QStringLiteral(", expected ") + Show(back));
  }
}

}  // namespace
}  // namespace korvane::fuzz

// The first eight bytes are the double, in the machine's byte order; NaN has no text to check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane::fuzz;
  if (size < sizeof(double)) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  if (std::isnan(value)) return 0;
  QLocale::setDefault(PointLocale());
  CheckValue(value, u'.');
  QLocale::setDefault(CommaLocale());
  CheckValue(value, u',');
  return 0;
}
