// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numbertext.h"
#include "tests/support/knownerrors.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/calcerror.h"
#include "tests/support/scopedlocale.h"

namespace korvane {
namespace {

using test::kOverflow;

// Builds the expected refusal by plain concatenation, so a % or a blank in the text reaches the
// comparison unchanged. The wording is spelled out here rather than taken from CalcError, so a
// changed message fails these tests.
QString NotANumber(const QString& text) {
  return QStringLiteral("'") + text + QStringLiteral("' は浮動小数点数ではありません");
}

// Turns the outcome of a parse into a text to compare. An empty error is read as success and
// becomes "(parsed)", which matches no expected message, so a wrongly accepted text fails with a
// readable difference.
QString ParseError(const QString& text) {
  const QString error = test::ErrorOf([&text] { ParseNumber(text); });
  return error.isEmpty() ? QStringLiteral("(parsed)") : error;
}

struct ParseCase {
  const char* text;
  double value;
};

TEST(ParseNumber, AcceptsTheGrammar) {
  // A lone point counts as zero, and an exponent letter without digits as exponent 0, so "1e+" is
  // 1. A value too small for a double becomes 0 rather than an error.
  const ParseCase cases[] = {
      {"8", 8},
      {"  8  ", 8},
      {"+8", 8},
      {"-8", -8},
      {"1.5", 1.5},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"-.", 0},
      {"00012", 12},
      {"0.05", 0.05},
      {"1E3", 1000},
      {"1e-3", 0.001},
      {"2.5e+2", 250},
      {"1E", 1},
      {"1e+", 1},
      {"3e-", 3},
      {" -2.5E1 ", -25},
      {"0.3", 0.3},
      {"1e-400", 0},
      {"1E0000000000000000000002", 100},
      // Digits past the seventeenth still round correctly.
      {"0.1000000000000000055511151231257827", 0.1},
      {"1.7976931348623157e308", DBL_MAX},
      {"0.0000000000000000000000000000000000000000000000000000000000000001e64", 1},
  };
  for (const ParseCase& c : cases) {
    // Compared without a tolerance: a result one bit off the expected double fails.
    EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text)), c.value) << c.text;
  }
  // -0.0 == 0.0 holds, so an equality check would miss a lost sign.
  EXPECT_TRUE(std::signbit(ParseNumber(QStringLiteral("-0"))));
}

TEST(ParseNumber, RefusesAnythingElseWithTheTextAsTyped) {
  // Blanks are accepted only around the number, and tabs nowhere. "INF" is refused although
  // FormatNumber writes it, so an infinite result can't be read back.
  const char* const cases[] = {
      "",   "   ", "1,5", "1.2.3", "1 2",  "\t8", "8\t",   "INF",  "-INF", "NAN",   "1e5x",
      "e5", "+",   "-",   "+-1",   "0x10", "1_0", "1e1.5", "1e 5", "1..",  "1e+-2", "--1",
  };
  for (const char* text : cases) {
    const QString typed = QString::fromLatin1(text);
    EXPECT_EQ(ParseError(typed), NotANumber(typed)) << text;
  }
  // Full-width digits and the ideographic space are not plain digits and blanks.
  for (const QString& typed : {QStringLiteral("８"), QStringLiteral("\u30008")}) {
    EXPECT_EQ(ParseError(typed), NotANumber(typed));
  }
  // The empty text gives two apostrophes and the rest of the message.
  EXPECT_EQ(ParseError(QString()), QStringLiteral("'' は浮動小数点数ではありません"));
}

TEST(ParseNumber, BeyondTheDoubleRangeIsAnOverflow) {
  EXPECT_EQ(ParseError(QStringLiteral("1e400")), kOverflow);
  EXPECT_EQ(ParseError(QStringLiteral("-2e308")), kOverflow);
  // Twenty nines exceed a 64-bit integer, so an exponent summed up without a limit would wrap. The
  // sign still decides the outcome: overflow here, 0 in the next check.
  EXPECT_EQ(ParseError(QStringLiteral("1e99999999999999999999")), kOverflow);
  EXPECT_EQ(ParseNumber(QStringLiteral("1e-99999999999999999999")), 0);
  // A long mantissa against a long exponent: 10^4003 times 10^-40000 is 0, 10^-4003 times
  // 10^40000 past the range.
  const QString zeros(4003, u'0');
  EXPECT_EQ(ParseNumber(QStringLiteral("1") + zeros + QStringLiteral("e-40000")), 0);
  EXPECT_EQ(ParseError(QStringLiteral(".") + zeros + QStringLiteral("1e40000")), kOverflow);
  // The 1 stands at decimal place 4004, so 10^-4004 times 10^4005 is 10. Neither part may be
  // judged out of range by itself.
  EXPECT_EQ(ParseNumber(QStringLiteral(".") + zeros + QStringLiteral("1e4005")), 10);
}

TEST(ParseNumber, UsesTheLocalesSeparatorOnly) {
  // Needs a name: an unnamed temporary would be destroyed before the checks run.
  const ScopedLocale comma(ScopedLocale::Comma());
  EXPECT_EQ(ParseNumber(QStringLiteral("1,5")), 1.5);
  EXPECT_EQ(ParseNumber(QStringLiteral(",")), 0);
  EXPECT_EQ(ParseNumber(QStringLiteral("2,5E-1")), 0.25);
  // Under a comma locale the point is refused, not taken as a second separator.
  EXPECT_EQ(ParseError(QStringLiteral("0.3")), NotANumber(QStringLiteral("0.3")));
}

struct FormatCase {
  double value;
  const char* text;
};

TEST(FormatNumber, FifteenDigitsInFixedOrScientificForm) {
  // Fixed form runs from 1e-4 to below 1e15, chosen after rounding: 999999999999999.9 rounds up to
  // 1E15 and turns scientific. Negative zero loses its sign here, though ParseNumber keeps it.
  const FormatCase cases[] = {
      {25, "25"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {85 / 1.3, "65.3846153846154"},  // 65.384615384615384..., 16th digit 8 rounds up
      {1e-4, "0.0001"},
      {0.00012345, "0.00012345"},
      {1e-5, "1E-5"},
      {1.5e-6, "1.5E-6"},
      {1e14, "100000000000000"},
      {1e15, "1E15"},
      {1e20, "1E20"},
      {-2.5, "-2.5"},
      {123456789012345678.0, "1.23456789012346E17"},
      {999999999999999.9, "1E15"},  // the round-up carries into a new digit
      {DBL_MAX, "1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {-0.0, "0"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), QString::fromLatin1(c.text)) << c.text;
  }
}

TEST(FormatNumber, RoundsAnExactTieHalfUp) {
  // These doubles are exact decimals whose 16th digit is a 5 followed by nothing: printf's
  // round-half-even would keep the 15th digit where half-up raises it.
  EXPECT_EQ(FormatNumber(100000000000000.5), QStringLiteral("100000000000001"));
  EXPECT_EQ(FormatNumber(1234567890123445.0), QStringLiteral("1.23456789012345E15"));
  // Half-up applies to the magnitude; rounding towards positive infinity would end in 44.
  EXPECT_EQ(FormatNumber(-1234567890123445.0), QStringLiteral("-1.23456789012345E15"));
  // The carry runs through all fifteen nines and raises the exponent from 15 to 16.
  EXPECT_EQ(FormatNumber(9999999999999995.0), QStringLiteral("1E16"));
  // Just off a tie, the nearer neighbour wins as usual.
  EXPECT_EQ(FormatNumber(1234567890123444.0), QStringLiteral("1.23456789012344E15"));
}

TEST(FormatNumber, WritesTheLocalesSeparator) {
  const ScopedLocale comma(ScopedLocale::Comma());
  EXPECT_EQ(FormatNumber(1.5), QStringLiteral("1,5"));
  EXPECT_EQ(FormatNumber(1.5e-6), QStringLiteral("1,5E-6"));
  // Reading back gives the fifteen-digit value, not 85 / 1.3 itself, and works only while both
  // functions use the same separator.
  EXPECT_EQ(ParseNumber(FormatNumber(85 / 1.3)), 65.3846153846154);
}

// Zero must still give one digit, not an empty text.
TEST(FormatInteger, PlainDecimal) {
  EXPECT_EQ(FormatInteger(0), QStringLiteral("0"));
  EXPECT_EQ(FormatInteger(40), QStringLiteral("40"));
  EXPECT_EQ(FormatInteger(-5), QStringLiteral("-5"));
}

}  // namespace
}  // namespace korvane
