// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "analysis/analysisfigures.h"

namespace korvane {
namespace {

// Checks how analysis results turn into the words and warnings shown to the user: rounding to
// significant digits, the verdict on a design, and the heat sink figure. The later tests fill a
// LoadFigures by hand and compare the exact text and warning flag. The verdict test changes its
// two structs as it goes, so each expectation rests on the fields set before it.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(AnalysisFigures, RoundsToSignificantDigits) {
  const struct {
    double value;
    int digits;
    double rounded;
  } rounding[] = {
      {25.8660611967552, 4, 25.87},
      {2.5278149188334, 4, 2.528},
      {123456, 4, 123500},
      {-0.000123456, 3, -0.000123},
      {0, 4, 0},
      {99.996, 4, 100},
  };
  for (const auto& r : rounding) {
    // Compared exactly, not within a tolerance: the result must be the very double the decimal
    // literal gives, also where rounding carries, as 99.996 to 100.
    EXPECT_EQ(RoundSignificant(r.value, r.digits), r.rounded) << r.value;
  }
}

// The verdict's words for each way a design can stand, its numbers to four digits.
TEST(AnalysisFigures, VerdictInWords) {
  LoadFigures safe;
  safe.verdict.safe = true;
  // A ratio, shown as the percentage above one: (1.0402196745 − 1) · 100 = 4.02196745, to four
  // digits 4.022.
  safe.verdict.margin = 1.0402196745;
  EXPECT_EQ(VerdictText(safe), QStringLiteral("安全 (余裕 4.022 %)"));

  LoadFigures leaves;
  leaves.verdict.safe = false;
  leaves.verdict.firstLimit = SoaLimit::SecondBreakdown;
  leaves.verdict.leavePoint = {25.8660611967552, 2.5278149188334};
  leaves.verdict.excessPercent = 21.5319291497463;
  EXPECT_EQ(
      VerdictText(leaves),
      QStringLiteral("SOA外 (二次降伏): Vce = 25.87 V, Ic = 2.528 A で外れ、最大 21.53 % 超過"));
  EXPECT_TRUE(FigureOf(leaves, AnalysisFigure::Verdict).warning);

  leaves.verdict.firstLimit = SoaLimit::Dissipation;
  // The leave point is still set from above, but an infinite excess replaces both point and
  // percentage in the text.
  leaves.verdict.excessPercent = kInfinity;
  EXPECT_EQ(VerdictText(leaves), QStringLiteral("SOA外 (許容損失): 許容される電流がありません"));

  // Safe while conducting, but the device that is off sees more than Vceo.
  safe.vceoCoversOffDevice = false;
  safe.offDeviceVceMax = 118;
  EXPECT_EQ(VerdictText(safe),
            QStringLiteral("安全 (余裕 4.022 %)／オフ側 Vce = 118 V が Vceo を超えます"));
  // The verdict warns here although verdict.safe is still true.
  EXPECT_TRUE(FigureOf(safe, AnalysisFigure::Verdict).warning);
  EXPECT_TRUE(FigureOf(safe, AnalysisFigure::OffDeviceVce).warning);
}

TEST(AnalysisFigures, NoHeatSinkSufficesSaysSo) {
  LoadFigures f;
  f.rthCaMax = -0.5;
  f.heatSinkSuffices = false;
  const FigureValue value = FigureOf(f, AnalysisFigure::RthCaMax);
  EXPECT_EQ(value.text, QStringLiteral("放熱器では冷却しきれません (-0.5)"));
  // The number stays the plain value even when the text wraps it in a message.
  EXPECT_EQ(value.number, -0.5);
  EXPECT_TRUE(value.warning);
  f.rthCaMax = 1.25;
  f.heatSinkSuffices = true;
  EXPECT_EQ(FigureOf(f, AnalysisFigure::RthCaMax).text, QStringLiteral("1.25"));
  EXPECT_FALSE(FigureOf(f, AnalysisFigure::RthCaMax).warning);
}

}  // namespace
}  // namespace korvane
