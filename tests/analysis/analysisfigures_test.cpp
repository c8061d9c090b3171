// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisfigures.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(AnalysisFigures, RoundSignificant) {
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
    EXPECT_EQ(RoundSignificant(r.value, r.digits), r.rounded) << r.value;
  }
}

// The verdict's words for each way a design can stand, its numbers to four digits.
TEST(AnalysisFigures, VerdictInWords) {
  LoadFigures safe;
  safe.verdict.safe = true;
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
  leaves.verdict.excessPercent = kInfinity;
  EXPECT_EQ(VerdictText(leaves), QStringLiteral("SOA外 (許容損失): 許容される電流がありません"));

  // Safe while conducting, but the device that is off sees more than Vceo.
  safe.vceoCoversOffDevice = false;
  safe.offDeviceVceMax = 118;
  EXPECT_EQ(VerdictText(safe),
            QStringLiteral("安全 (余裕 4.022 %)／オフ側 Vce = 118 V が Vceo を超えます"));
  EXPECT_TRUE(FigureOf(safe, AnalysisFigure::Verdict).warning);
  EXPECT_TRUE(FigureOf(safe, AnalysisFigure::OffDeviceVce).warning);
}

TEST(AnalysisFigures, NoHeatSinkSufficesSaysSo) {
  LoadFigures f;
  f.rthCaMax = -0.5;
  f.heatSinkSuffices = false;
  const FigureValue value = FigureOf(f, AnalysisFigure::RthCaMax);
  EXPECT_EQ(value.text, QStringLiteral("放熱器では冷却しきれません (-0.5)"));
  EXPECT_EQ(value.number, -0.5);
  EXPECT_TRUE(value.warning);
  f.rthCaMax = 1.25;
  f.heatSinkSuffices = true;
  EXPECT_EQ(FigureOf(f, AnalysisFigure::RthCaMax).text, QStringLiteral("1.25"));
  EXPECT_FALSE(FigureOf(f, AnalysisFigure::RthCaMax).warning);
}

// The window's rows, in its order, with its captions; each figure read from its own field.
TEST(AnalysisFigures, WindowRows) {
  const struct {
    AnalysisFigure figure;
    const char* caption;
    const char* text;
  } rows[] = {
      {AnalysisFigure::LoadOhms, "負荷 |Z| (Ω)", "4"},
      {AnalysisFigure::VpMax, "Vp,max (V)", "40.5"},
      {AnalysisFigure::OutputWatts, "Non-Clip最大出力 (W)", "102.5"},
      {AnalysisFigure::PeakWatts, "最大瞬時損失 Ppk (W)", "185.25"},
      {AnalysisFigure::Epdr, "EPDR (Ω)", "0.875"},
      {AnalysisFigure::WorstMeanWatts, "平均損失の最大 (W)", "40.125"},
      {AnalysisFigure::WorstMeanOutput, "そのときの出力 (W)", "60.75"},
      {AnalysisFigure::RthCaMax, "必要な放熱器 Rth(c-a) (℃/W)", "1.5"},
      {AnalysisFigure::CaseTemperature, "ケース温度 Tc (℃)", "102.0625"},
      {AnalysisFigure::OffDeviceVce, "オフ側の最大 Vce (V)", "88"},
      {AnalysisFigure::Verdict, "判定", "安全 (余裕 50 %)"},
  };
  const LoadFigures f = testing_support::FiguresApart();
  std::size_t row = 0;
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (!info.windowCaption) continue;
    ASSERT_LT(row, std::size(rows));
    const auto& expected = rows[row];
    EXPECT_EQ(info.figure, expected.figure) << row;
    EXPECT_EQ(WindowRowOf(info.figure), int(row));
    EXPECT_EQ(WindowCaption(info), QString::fromUtf8(expected.caption));
    const FigureValue value = FigureOf(f, info.figure);
    EXPECT_EQ(value.text, QString::fromUtf8(expected.text)) << expected.caption;
    EXPECT_FALSE(value.warning) << expected.caption;
    if (info.figure != AnalysisFigure::Verdict) {
      EXPECT_EQ(value.number, QString::fromUtf8(expected.text).toDouble()) << expected.caption;
    }
    ++row;
  }
  EXPECT_EQ(row, std::size(rows));
  EXPECT_EQ(row, kWindowFigureCount);
}

// The figures only the command line carries, as the window would word them.
TEST(AnalysisFigures, CommandLineOnlyFigures) {
  LoadFigures f = testing_support::FiguresApart();
  EXPECT_EQ(FigureOf(f, AnalysisFigure::WorstMeanVp).number, 25.5);
  EXPECT_EQ(FigureOf(f, AnalysisFigure::Safe).text, QStringLiteral("安全"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::VceoCoversOffDevice).text, QStringLiteral("足ります"));
  f.verdict.safe = false;
  f.vceoCoversOffDevice = false;
  EXPECT_EQ(FigureOf(f, AnalysisFigure::Safe).text, QStringLiteral("外れます"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::VceoCoversOffDevice).text, QStringLiteral("足りません"));
  for (AnalysisFigure figure :
       {AnalysisFigure::WorstMeanVp, AnalysisFigure::Safe, AnalysisFigure::VceoCoversOffDevice}) {
    EXPECT_EQ(InfoOf(figure).windowCaption, nullptr) << int(figure);
  }
}

// Every row has the readers its format needs, so no output calls a missing one: a number for
// the figures written as numbers, an answer for the flags.
TEST(AnalysisFigures, EachRowHasTheReadersItsFormatNeeds) {
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    const int figure = static_cast<int>(info.figure);
    EXPECT_EQ(info.flag != nullptr, info.format == FigureFormat::Flag) << figure;
    if (info.format == FigureFormat::Number || info.format == FigureFormat::HeatSink) {
      EXPECT_NE(info.number, nullptr) << figure;
    }
  }
}

}  // namespace
}  // namespace korvane
