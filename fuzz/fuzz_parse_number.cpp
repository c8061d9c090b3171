// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary text through ParseNumber, in the point and the comma number format: it accepts
// exactly the grammar, gives the correctly rounded value, fails only with the conversion error or,
// for a value beyond the double range, the overflow, and survives the trip through FormatNumber.

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/calcerror.h"
#include "core/numbertext.h"
#include "fuzz/fuzzsupport.h"

namespace korvane::fuzz {
namespace {

// The grammar, written independently of the parser: blanks, a sign, a mantissa of digits with at
// most one separator and at least one character, an exponent with optional sign and digits,
// blanks.
const QRegularExpression& Grammar(QChar separator) {
  static const auto build = [](QChar s) {
    const QString sep = QStringLiteral("\\") + s;
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QStringLiteral(" *[+-]?(?:[0-9]+(?:") + sep + QStringLiteral("[0-9]*)?|") + sep +
        QStringLiteral("[0-9]*)(?:[eE][+-]?[0-9]*)? *")));
  };
  static const QRegularExpression point = build(u'.');
  static const QRegularExpression comma = build(u',');
  return separator == u',' ? comma : point;
}

// The value of a text of the grammar by the C library: blanks dropped, the separator made a
// point, a zero before a bare separator, and an exponent without digits left out.
double ReferenceValue(const QString& text, QChar separator) {
  std::string s;
  for (const QChar c : text) {
    if (c == u' ') continue;
    s.push_back(c == separator ? '.' : static_cast<char>(c.unicode()));
  }
  const std::size_t m = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (s[m] == '.') s.insert(m, 1, '0');
  const std::size_t e = s.find_first_of("eE");
  if (e != std::string::npos && s.find_first_of("0123456789", e) == std::string::npos) s.erase(e);
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (*end != '\0') Fail("the reference could not read a text of the grammar", text);
  return value;
}

QString Show(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return QString::fromLatin1(buffer);
}

// ParseNumber of the text: the value, or the message it raised.
struct Outcome {
  bool raised = false;
  double value = 0;
  QString message;
};

Outcome Parse(const QString& text) {
  Outcome out;
  try {
    out.value = ParseNumber(text);
  } catch (const CalcError& error) {
    out.raised = true;
    out.message = error.Message();
  }
  return out;
}

// Fifteen significant digits and back: the value rounded to 15 digits, half up.
void CheckRoundTrip(double value) {
  if (value == 0) return;
  const QString text = FormatNumber(value);
  const double expected = NearestDouble(RoundTo15(value));
  const Outcome again = Parse(text);
  if (std::isinf(expected)) {
    if (!again.raised || again.message != kOverflowMessage) {
      Fail("a value rounding past the double range did not overflow when read back", text);
    }
    return;
  }
  if (again.raised) Fail("FormatNumber wrote a text ParseNumber refuses", text, again.message);
  if (again.value != expected) {
    Fail("the trip through 15 digits changed the value", text,
         Show(value) + QStringLiteral(" read back as ") + Show(again.value) +
             QStringLiteral(", expected ") + Show(expected));
  }
}

// The separator is the one of the number format the harness picked, not the program's reading.
void CheckText(const QString& text, QChar separator) {
  const bool inGrammar = Grammar(separator).match(text).hasMatch();
  const Outcome outcome = Parse(text);

  if (outcome.raised && outcome.message == NotANumberMessage(text)) {
    if (inGrammar) Fail("refused a text of the grammar", text);
    return;
  }
  if (!inGrammar) {
    Fail(outcome.raised ? "a text outside the grammar raised another error than the conversion's"
                        : "accepted a text outside the grammar",
         text, outcome.raised ? outcome.message : Show(outcome.value));
  }

  const double reference = ReferenceValue(text, separator);
  if (outcome.raised) {
    if (outcome.message != kOverflowMessage) Fail("unexpected message", text, outcome.message);
    if (!std::isinf(reference)) {
      Fail("overflow for a value inside the double range", text, Show(reference));
    }
    return;
  }
  if (std::isinf(reference)) {
    Fail("a value beyond the double range was accepted", text, Show(outcome.value));
  }
  // The sign of a zero is not the user's concern: it is written "0" either way.
  if (outcome.value != reference) {
    Fail("the value is not the nearest double", text,
         Show(outcome.value) + QStringLiteral(", expected ") + Show(reference));
  }
  CheckRoundTrip(outcome.value);
}

}  // namespace
}  // namespace korvane::fuzz

// A first byte ',' picks the comma number format, anything else the point; the rest is the text,
// read once as UTF-8 and once as Latin-1 so that every byte also stands for itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane::fuzz;
  if (size == 0) return 0;
  const bool comma = data[0] == ',';
  QLocale::setDefault(comma ? CommaLocale() : PointLocale());
  const QChar separator = comma ? u',' : u'.';
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const auto length = static_cast<qsizetype>(size - 1);
  CheckText(QString::fromUtf8(bytes, length), separator);
  CheckText(QString::fromLatin1(bytes, length), separator);
  return 0;
}
