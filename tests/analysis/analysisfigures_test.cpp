// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisfigures.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "tests/analysis/analysisfixture.h"
#include "tests/support/scopedlanguage.h"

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

// In English the window's rows, their tooltips and the verdict keep the figures' numbers, units
// and the words their case adds.
TEST(AnalysisFigures, WordedInEnglishWhenChosen) {
  const ScopedEnglish english;
  LoadFigures f = testing_support::FiguresApart();
  f.tcOnSharedSink = true;
  f.heatSinkSuffices = false;
  f.rthCaMax = -0.25;
  f.verdict.safe = false;
  f.verdict.firstLimit = SoaLimit::SecondBreakdown;
  f.verdict.leavePoint = {25.8660611967552, 2.5278149188334};
  f.verdict.excessPercent = 21.5319291497463;
  f.vceoCoversOffDevice = false;
  f.offDeviceVceMax = 118;
  EXPECT_EQ(WindowCaption(InfoOf(AnalysisFigure::PeakWatts)),
            QStringLiteral("Peak dissipation Ppk (W, per device)"));
  EXPECT_EQ(WindowCaption(InfoOf(AnalysisFigure::CaseTemperature), &f),
            QStringLiteral("Case temperature Tc, shared heat sink (℃)"));
  EXPECT_EQ(TextCaption(InfoOf(AnalysisFigure::VceoCoversOffDevice), f),
            QStringLiteral("Vceo (off side %1)"));
  EXPECT_EQ(FigureExplanation(InfoOf(AnalysisFigure::WorstOverdrive)),
            QStringLiteral("The drive level of Ppk, with 0 dB where clipping begins"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::RthCaMax).text,
            QStringLiteral("No heat sink can cool it (-0.25)"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::Verdict).text,
            QStringLiteral("Outside the SOA (second breakdown) at Vce = 25.87 V, "
                           "Ic = 2.528 A, up to 21.53 % over; off-side Vce = 118 V exceeds Vceo"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::VceoCoversOffDevice).text, QStringLiteral("insufficient"));
  f.verdict.safe = true;
  f.verdict.margin = kInfinity;
  f.vceoCoversOffDevice = true;
  EXPECT_EQ(VerdictText(f), QStringLiteral("Safe"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::Safe).text, QStringLiteral("safe"));
}

// Each heat sink's figure is worded where no heat sink suffices, in red, its number kept; the
// shared heat sink's only where it was worked out at all.
TEST(AnalysisFigures, NoHeatSinkSufficesSaysSo) {
  const struct {
    AnalysisFigure figure;
    void (*fails)(LoadFigures& f);
  } rows[] = {
      {AnalysisFigure::RthCaMax,
       [](LoadFigures& f) {
         f.rthCaMax = -0.51234567;
         f.heatSinkSuffices = false;
       }},
      {AnalysisFigure::RthCaMaxEighthNoise,
       [](LoadFigures& f) {
         f.rthCaMaxEighthNoise = -0.51234567;
         f.heatSinkSufficesEighthNoise = false;
       }},
      {AnalysisFigure::RthSaMax, [](LoadFigures& f) { f.rthSaMax = -0.51234567; }},
      {AnalysisFigure::RthSaMaxEighthNoise,
       [](LoadFigures& f) { f.rthSaMaxEighthNoise = -0.51234567; }},
  };
  for (const auto& row : rows) {
    LoadFigures f = testing_support::FiguresApart();
    row.fails(f);
    const FigureValue value = FigureOf(f, row.figure);
    EXPECT_EQ(value.text, QStringLiteral("放熱器では冷却しきれません (-0.5123)"))
        << int(row.figure);
    EXPECT_EQ(value.fullText, QStringLiteral("放熱器では冷却しきれません (-0.51234567)"));
    EXPECT_EQ(value.number, -0.51234567);
    EXPECT_TRUE(value.warning);
  }
  // Shared heat sinks that suffice.
  LoadFigures f = testing_support::FiguresApart();
  f.rthSaMax = 0.125;
  f.rthSaMaxEighthNoise = 0;
  EXPECT_EQ(FigureOf(f, AnalysisFigure::RthSaMax).text, QStringLiteral("0.125"));
  EXPECT_FALSE(FigureOf(f, AnalysisFigure::RthSaMax).warning);
  EXPECT_EQ(FigureOf(f, AnalysisFigure::RthSaMaxEighthNoise).text, QStringLiteral("0"));
  EXPECT_FALSE(FigureOf(f, AnalysisFigure::RthSaMaxEighthNoise).warning);
}

// The window's rows, in its order, with its captions; each figure read from its own field, shown
// to four significant digits with every digit beside it, and "--" where it was not worked out.
TEST(AnalysisFigures, WindowRows) {
  const struct {
    AnalysisFigure figure;
    const char* caption;
    const char* text;
    const char* full;
  } rows[] = {
      {AnalysisFigure::LoadOhms, "負荷 |Z| (Ω)", "4", "4"},
      {AnalysisFigure::VpMax, "定格 Vp,max (V)", "40.5", "40.5"},
      {AnalysisFigure::OutputWatts, "Non-Clip最大出力 (W)", "102.5", "102.5"},
      {AnalysisFigure::VpMaxPeak, "上振れ時 Vp,max (V)", "44.5", "44.5"},
      {AnalysisFigure::PeakWatts, "最大瞬時損失 Ppk (W, 1個あたり)", "185.3", "185.25"},
      {AnalysisFigure::WorstOverdrive, "Ppk のドライブ (dB)", "3.5", "3.5"},
      {AnalysisFigure::Epdr, "EPDR (Ω)", "0.875", "0.875"},
      {AnalysisFigure::IdleWatts, "アイドリング損失 (W, 1個あたり)", "2.75", "2.75"},
      {AnalysisFigure::WorstMeanWatts, "平均損失の最大 (W, 1個あたり)", "40.13", "40.125"},
      {AnalysisFigure::WorstMeanOutput, "そのときの出力 (W)", "60.75", "60.75"},
      {AnalysisFigure::EighthSineWatts, "1/8 出力の損失・正弦波 (W, 1個あたり)", "20.5", "20.5"},
      {AnalysisFigure::EighthNoiseWatts, "1/8 出力の損失・ノイズ (W, 1個あたり)", "24.25", "24.25"},
      {AnalysisFigure::RthCaMax, "必要な放熱器 Rth(c-a) (℃/W, 1個あたり)", "1.5", "1.5"},
      {AnalysisFigure::RthCaMaxEighthNoise, "1/8 ノイズの Rth(c-a) (℃/W, 1個あたり)", "2.25",
       "2.25"},
      {AnalysisFigure::RthSaMax, "共通放熱器 Rth(s-a) (℃/W)", "--", ""},
      {AnalysisFigure::RthSaMaxEighthNoise, "1/8 ノイズの Rth(s-a) (℃/W)", "--", ""},
      {AnalysisFigure::CaseTemperature, "ケース温度 Tc・メイン画面の Rth(c-a) (℃)", "102.1",
       "102.0625"},
      {AnalysisFigure::OffDeviceVce, "オフ側の最大 Vce (V)", "88", "88"},
      // Without a transient thermal impedance its rows read as not worked out.
      {AnalysisFigure::TjPeak, "最高接合部温度 Tj,pk (℃, 1個あたり)", "--", ""},
      {AnalysisFigure::TjMean, "平均接合部温度 Tj,mean (℃, 1個あたり)", "--", ""},
      {AnalysisFigure::TjMarginMax, "Tj,max までの余裕 (℃)", "--", ""},
      {AnalysisFigure::TjMarginDesign, "設計 Tj までの余裕 (℃)", "--", ""},
      {AnalysisFigure::LowestSafeHz, "安全な最低周波数 (Hz)", "--", ""},
      {AnalysisFigure::Verdict, "判定", "安全 (余裕 50 %)", "安全 (余裕 50 %)"},
  };
  const LoadFigures f = testing_support::FiguresApart();
  std::size_t row = 0;
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (!info.windowCaption) continue;
    ASSERT_LT(row, std::size(rows));
    const auto& expected = rows[row];
    EXPECT_EQ(info.figure, expected.figure) << row;
    EXPECT_EQ(WindowRowOf(info.figure), int(row));
    EXPECT_EQ(WindowCaption(info, &f), QString::fromUtf8(expected.caption));
    const FigureValue value = FigureOf(f, info.figure);
    EXPECT_EQ(value.text, QString::fromUtf8(expected.text)) << expected.caption;
    EXPECT_EQ(value.fullText, QString::fromUtf8(expected.full)) << expected.caption;
    EXPECT_FALSE(value.warning) << expected.caption;
    if (info.format == FigureFormat::Verdict || !*expected.full) {
      EXPECT_FALSE(value.number.has_value()) << expected.caption;
    } else {
      EXPECT_EQ(value.number, QString::fromUtf8(expected.full).toDouble()) << expected.caption;
    }
    ++row;
  }
  EXPECT_EQ(row, std::size(rows));
  EXPECT_EQ(row, kWindowFigureCount);
}

// Four significant digits whatever the size of the figure, FormatNumber's every digit beside them.
TEST(AnalysisFigures, WindowShowsFourDigitsOfEveryFigure) {
  const struct {
    double value;
    const char* text;
    const char* full;
  } cases[] = {
      {40.26215463546892, "40.26", "40.2621546354689"},
      {123456.7, "123500", "123456.7"},
      {0.000123456, "0.0001235", "0.000123456"},
      {99.996, "100", "99.996"},
      {-3.14159, "-3.142", "-3.14159"},
      {2.5e-5, "2.5E-5", "2.5E-5"},
  };
  for (const auto& c : cases) {
    LoadFigures f;
    f.vpMaxPeak = c.value;
    const FigureValue value = FigureOf(f, AnalysisFigure::VpMaxPeak);
    EXPECT_EQ(value.text, QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(value.fullText, QString::fromUtf8(c.full)) << c.value;
    EXPECT_EQ(value.number, c.value);
  }
}

// Tc's captions say which heat sink it is on; without a load the window's says neither.
TEST(AnalysisFigures, CaseTemperatureNamesItsHeatSink) {
  const AnalysisFigureInfo& tc = InfoOf(AnalysisFigure::CaseTemperature);
  LoadFigures f = testing_support::FiguresApart();
  EXPECT_EQ(WindowCaption(tc), QStringLiteral("ケース温度 Tc (℃)"));
  EXPECT_EQ(TextCaption(tc, f), QStringLiteral("Tc (メイン画面の Rth(c-a))"));
  f.tcOnSharedSink = true;
  EXPECT_EQ(WindowCaption(tc, &f), QStringLiteral("ケース温度 Tc・共通放熱器 (℃)"));
  EXPECT_EQ(TextCaption(tc, f), QStringLiteral("Tc (共通放熱器)"));
  // A figure whose captions depend on nothing keeps them.
  EXPECT_EQ(TextCaption(InfoOf(AnalysisFigure::PeakWatts), f), QStringLiteral("Ppk"));
}

// The figures only the command line carries, as the window would word them.
TEST(AnalysisFigures, CommandLineOnlyFigures) {
  LoadFigures f = testing_support::FiguresApart();
  EXPECT_EQ(FigureOf(f, AnalysisFigure::WorstMeanVp).number, 25.5);
  EXPECT_EQ(FigureOf(f, AnalysisFigure::Safe).text, QStringLiteral("安全"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::VceoCoversOffDevice).text, QStringLiteral("足ります"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::TcOnSharedSink).text,
            QStringLiteral("メイン画面の Rth(c-a)"));
  f.verdict.safe = false;
  f.vceoCoversOffDevice = false;
  f.tcOnSharedSink = true;
  EXPECT_EQ(FigureOf(f, AnalysisFigure::Safe).text, QStringLiteral("外れます"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::VceoCoversOffDevice).text, QStringLiteral("足りません"));
  EXPECT_EQ(FigureOf(f, AnalysisFigure::TcOnSharedSink).text, QStringLiteral("共通放熱器"));
  for (AnalysisFigure figure : {AnalysisFigure::WorstMeanVp, AnalysisFigure::TcOnSharedSink,
                                AnalysisFigure::Safe, AnalysisFigure::VceoCoversOffDevice}) {
    EXPECT_EQ(InfoOf(figure).windowCaption, nullptr) << int(figure);
  }
}

// Every row has the readers its format needs, so no output calls a missing one: a number for
// the figures written as numbers, an answer for the flags, whether one suffices for a heat sink.
// A figure the analysis may leave out says whether it did, and one that depends on the case has
// its words for the window as well as for the text.
TEST(AnalysisFigures, EachRowHasTheReadersItsFormatNeeds) {
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    const int figure = static_cast<int>(info.figure);
    const bool heatSink = info.format == FigureFormat::HeatSink;
    EXPECT_EQ(info.flag != nullptr, info.format == FigureFormat::Flag || heatSink) << figure;
    if (info.format == FigureFormat::Number || heatSink) {
      EXPECT_NE(info.number, nullptr) << figure;
    }
    if (info.qualifier) {
      EXPECT_NE(info.windowCaption, nullptr) << figure;
      EXPECT_NE(info.textCaption, nullptr) << figure;
    }
  }
  // The optional figures, and only they.
  for (AnalysisFigure figure :
       {AnalysisFigure::RthSaMax, AnalysisFigure::RthSaMaxEighthNoise, AnalysisFigure::TjPeak,
        AnalysisFigure::TjMean, AnalysisFigure::TjMarginMax, AnalysisFigure::TjMarginDesign,
        AnalysisFigure::LowestSafeHz}) {
    EXPECT_NE(InfoOf(figure).computed, nullptr) << int(figure);
  }
  LoadFigures f = testing_support::FiguresApart();
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (info.computed) {
      EXPECT_FALSE(info.computed(f)) << int(info.figure);
    }
  }
  f.rthSaMax = 1;
  f.rthSaMaxEighthNoise = 2;
  f.thermal = LoadThermal{};
  f.thermal->lowestSafeHz = 40;
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (info.computed) {
      EXPECT_TRUE(info.computed(f)) << int(info.figure);
    }
  }
}

}  // namespace
}  // namespace korvane
