// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numbertext.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/calcerror.h"

namespace korvane {

namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents past these cannot reach the double range, whatever the digits.
constexpr std::int64_t kExponentCeiling = 400;
constexpr std::int64_t kExponentFloor = -400;
// A typed exponent stops growing here: far beyond any count of mantissa digits a text can hold,
// so the sum of the two still tells in range from out of range, and it cannot overflow.
constexpr std::int64_t kExponentSaturation = std::int64_t{1} << 50;
// The exact decimal expansion of any double has at most 767 significant digits.
constexpr int kExactDigits = 770;

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

QChar DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.front();
}

double ParseNumber(const QString& text) {
  const QChar separator = DecimalSeparator();
  const qsizetype n = text.size();
  qsizetype i = 0;
  const auto fail = [&text]() { return CalcError::NotANumber(text); };

  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';

  // Mantissa digits, leading zeros dropped; pointShift is where the separator falls among them.
  std::string digits;
  std::int64_t pointShift = 0;
  bool sawSeparator = false;
  qsizetype mantissaLength = 0;
  for (; i < n; ++i, ++mantissaLength) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      if (digits.empty() && c == u'0') {
        if (sawSeparator) --pointShift;
        continue;
      }
      digits.push_back(static_cast<char>(c.unicode()));
      if (!sawSeparator) ++pointShift;
    } else if (c == separator && !sawSeparator) {
      sawSeparator = true;
    } else {
      break;
    }
  }
  if (mantissaLength == 0) throw fail();

  std::int64_t exponent = 0;
  if (i < n && (text[i] == u'E' || text[i] == u'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent < kExponentSaturation) exponent = exponent * 10 + (text[i].unicode() - u'0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == u' ') ++i;
  if (i != n) throw fail();

  const double zero = negative ? -0.0 : 0.0;
  if (digits.empty()) return zero;
  // The value is 0.<digits> times ten to the power of decimalExponent.
  const std::int64_t decimalExponent = pointShift + exponent;
  if (decimalExponent > kExponentCeiling) throw CalcError::Overflow();
  if (decimalExponent < kExponentFloor) return zero;

  std::string normal = "0." + digits + "e" + std::to_string(decimalExponent);
  double value = 0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (decimalExponent > 0) throw CalcError::Overflow();
    return zero;
  }
  return negative ? -value : value;
}

QString FormatNumber(double value) {
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (value == 0) return QStringLiteral("0");

  // 17 significant digits, correctly rounded, show whether the 16th digit could be a tie; only
  // then is the exact expansion needed. Away from a tie, round-to-nearest is round-half-up.
  std::array<char, kExactDigits + 16> buffer{};
  const double magnitude = std::fabs(value);
  auto scientific = [&](int precision) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, precision);
    return std::string(buffer.data(), result.ptr);
  };
  std::string text = scientific(kSignificantDigits + 1);  // d.dddddddddddddddde±x
  bool tie = text[kSignificantDigits + 1] == '5' && text[kSignificantDigits + 2] == '0';
  if (tie) {
    text = scientific(kExactDigits);
    const std::size_t ePos = text.find('e');
    tie = text.find_first_not_of('0', kSignificantDigits + 2) == ePos;
  }
  std::string rounded;
  int exponent = 0;
  if (tie) {
    // Half up: the first 15 digits of the exact expansion, plus one in the last place.
    rounded = text.substr(0, 1) + text.substr(2, kSignificantDigits - 1);
    exponent = std::stoi(text.substr(text.find('e') + 1));
    int k = kSignificantDigits - 1;
    while (k >= 0 && rounded[k] == '9') rounded[k--] = '0';
    if (k >= 0) {
      ++rounded[k];
    } else {
      rounded.insert(rounded.begin(), '1');
      rounded.pop_back();
      ++exponent;
    }
  } else {
    text = scientific(kSignificantDigits - 1);
    rounded = text.substr(0, 1) + text.substr(2, kSignificantDigits - 1);
    exponent = std::stoi(text.substr(text.find('e') + 1));
  }
  rounded.erase(rounded.find_last_not_of('0') + 1);

  // E is the exponent of the value written as 0.d1d2... times ten to the E.
  const int e = exponent + 1;
  const int count = static_cast<int>(rounded.size());
  const QChar separator = DecimalSeparator();
  QString out;
  if (value < 0) out += u'-';
  if (e >= -3 && e <= kSignificantDigits) {
    if (e > 0) {
      out += QString::fromLatin1(rounded.substr(0, e));
      if (count < e) out += QString(e - count, u'0');
      if (count > e) out += separator + QString::fromLatin1(rounded.substr(e));
    } else {
      out += u'0';
      out += separator;
      out += QString(-e, u'0');
      out += QString::fromLatin1(rounded);
    }
  } else {
    out += QChar(rounded[0]);
    if (count > 1) out += separator + QString::fromLatin1(rounded.substr(1));
    out += u'E';
    out += QString::number(e - 1);
  }
  return out;
}

QString FormatInteger(int value) {
  return QString::number(value);
}

}  // namespace korvane
