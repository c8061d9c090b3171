// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisinputs.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/calcerror.h"
#include "core/numbertext.h"
#include "tests/support/knownerrors.h"

namespace korvane {
namespace {

// The messages, written out here independently of the code that gives them.
const QString kPhase = QStringLiteral(
    "位相角 φ は -89.9 から 89.9 までの度数で入力してください (負の値は容量性の負荷)");
// Zero, a negative count and a fraction share this one message: "0", "-2" and "1.5" are refused
// alike.
const QString kDevices = QStringLiteral("並列数 N は 1 以上の整数で入力してください");
// The four texts stand or fall together. With V1 alone typed, the text marked is I1, the first one
// left empty, rather than the one the user filled in.
const QString kPartly =
    QStringLiteral("二次降伏の V1, I1, V2, I2 は 4 つとも入力するか、4 つとも空欄にしてください");
const QString kNotPositive =
    QStringLiteral("二次降伏の電圧と電流は 0 より大きい値で入力してください");
// The points are compared by voltage, not by the order they were typed in. Equal voltages (50 V
// and 50 V) and equal currents (1 A and 1 A) are refused too, since neither gives a falling line.
const QString kNotFalling =
    QStringLiteral("二次降伏の 2 点は、電圧の高い点ほど電流が小さくなるように入力してください");
// The limit is strict. 10 V 10 A and 100 V 1 A both make 100 W, so that line lies on the hyperbola
// itself and is refused; 10 V 10.01 A makes 100.1 W and passes.
const QString kNotSteep = QStringLiteral(
    "二次降伏の線は許容損失の双曲線 (Vce·Ic が一定) より急に下がる線です。電圧の低い点の Vce·Ic "
    "が、電圧の高い点の Vce·Ic より大きくなるように入力してください (n > 1)");
// The 100/235 for an empty text is about 0.4255 % per degree, which takes 100 % down to nothing
// over 235 degrees. A typed 0 is a different thing: no derating at all.
const QString kDerating =
    QStringLiteral("二次降伏の温度軽減率 k は 0 以上で入力してください (空欄は 100/235)");
const QString kMainsTol =
    QStringLiteral("電源電圧の上振れ t は 0 から 100 までの % で入力してください");
// The flag is judged as text rather than as a number: "1.0" gets this message although it equals
// 1, and "yes" and an empty text get it too instead of the not-a-number one.
const QString kRegulated = QStringLiteral("安定化電源は 0 (なし) か 1 (あり) で指定してください");
const QString kRe = QStringLiteral("エミッタ抵抗 Re は 0 以上で入力してください");
const QString kIq = QStringLiteral("アイドリング電流 Iq は 0 以上で入力してください");
const QString kDvbe = QStringLiteral("Vbe のばらつき ΔVbe は 0 以上の mV で入力してください");
const QString kOverdrive =
    QStringLiteral("オーバードライブは 0 から 40 までの dB で入力してください");
const QString kRthCs = QStringLiteral("Rth(c-s) は 0 以上で入力するか、空欄にしてください");
const QString kRthSa = QStringLiteral("Rth(s-a) は 0 以上で入力するか、空欄にしてください");
const QString kChannels = QStringLiteral("チャンネル数は 1 以上の整数で入力してください");
// Equality is refused as well: at an ambient of 90 °C a design Tj of 90 fails and 90.5 passes.
const QString kTjAmbient = QStringLiteral(
    "設計 Tj は想定動作上限温度より高くしてください (接合部は周囲の温度より下がらないので、"
    "放熱器を決められません)");
// Tj,max itself is still allowed. With 150 W and 1 °C/W it is 150 × 1 + 25 = 175, so 175 passes
// and 175.01 does not.
const QString kTjMax = QStringLiteral(
    "設計 Tj は Tj,max = Pc(at 25℃) × Rth(j-c) + 25 以下にしてください (Tj,max を超える接合部温度"
    "は定格の外です)");
const QString kVsat = QStringLiteral("SOA解析には 0 以上の Vsat が必要です");
const QString kVcc = QStringLiteral("SOA解析には Vsat より大きい Vcc が必要です");
const QString kRo = QStringLiteral("SOA解析には 0 以上の電源出力インピーダンスが必要です");
const QString kLoad = QStringLiteral("SOA解析には 0 以上の負荷が必要です (0 は負荷なし)");
// This covers the shape of the list only: an item without its colon, one with two colons, or an
// empty item between two separators. An item of the right shape whose half is no number gets the
// not-a-number message instead.
const QString kNotPairs = QStringLiteral(
    "過渡熱抵抗は「a:b」の組を「,」か「;」で区切って入力してください (小数点が「,」の環境では"
    "「;」で区切ります)");
const QString kPointsCount =
    QStringLiteral("過渡熱抵抗の点 t:r は 3 点から 12 点まで入力してください");
const QString kPointsTimes =
    QStringLiteral("過渡熱抵抗の点の時間 t は 0 より大きい秒数で、短い順に入力してください");
const QString kPointsFraction = QStringLiteral(
    "過渡熱抵抗の点の r は Rth(j-c) に対する比で、0 より大きく 1 以下、時間とともに減らない値で"
    "入力してください");
const QString kFosterCount =
    QStringLiteral("Foster 回路の R:τ は 1 組から 6 組まで入力してください");
const QString kFosterNotPositive =
    QStringLiteral("Foster 回路の R は 0 以上の ℃/W、τ は 0 より大きい秒数で入力してください");
// The tolerance is relative to Rth(j-c). At 1 °C/W a sum of 0.2 + 0.3 + 0.505 = 1.005 passes,
// while 0.5 + 0.52 = 1.02 and 0.5 + 0.4 = 0.9 are refused.
const QString kFosterSum = QStringLiteral(
    "Foster 回路の R の合計は Rth(j-c) に合わせてください (1 % 以内の違いまで許します)");
const QString kZthBoth =
    QStringLiteral("過渡熱抵抗は点 t:r か Foster 回路 R:τ のどちらか一方だけを入力してください");
const QString kFreq = QStringLiteral("信号周波数 f は 0.1 Hz から 100 kHz までで入力してください");
const QString kIlim =
    QStringLiteral("電流制限 Ilim は 0 より大きい値で入力するか、空欄にしてください");
const QString kTLimit =
    QStringLiteral("保護の応答時間は 0 より大きい ms で入力するか、空欄にしてください");
// The error marks the empty response time, not the limit that was typed; the message below works
// the same way in the other direction.
const QString kIlimAlone =
    QStringLiteral("電流制限 Ilim を入力したときは、保護の応答時間も入力してください");
const QString kTLimitAlone =
    QStringLiteral("保護の応答時間を入力したときは、電流制限 Ilim も入力してください");

// Quotes just the piece that failed to convert, so a bad half of a pair is named without its list:
// "0.01:x" gives 'x'. The text must be UTF-8, as one row uses full-width digits.
QString NotANumber(const char* text) {
  return QStringLiteral("'%1' は浮動小数点数ではありません").arg(QString::fromUtf8(text));
}

// Every problem is raised with the same field, PhaseDeg, so the wording is shown to depend on the
// problem and not on the text it belongs to.
TEST(AnalysisInputError, EachProblemWordedExactly) {
  using P = AnalysisInputProblem;
  // The table is filled by hand, so a problem added to the enum is not checked until it gets a row
  // here.
  const std::pair<AnalysisInputProblem, QString> cases[] = {
      {P::PhaseOutOfRange, kPhase},
      {P::DevicesNotWhole, kDevices},
      {P::SecondBreakdownPartlyFilled, kPartly},
      {P::SecondBreakdownNotPositive, kNotPositive},
      {P::SecondBreakdownNotFalling, kNotFalling},
      {P::SecondBreakdownNotSteep, kNotSteep},
      {P::SecondBreakdownDeratingNegative, kDerating},
      {P::MainsTolOutOfRange, kMainsTol},
      {P::RegulatedNotAFlag, kRegulated},
      {P::EmitterReNegative, kRe},
      {P::IqNegative, kIq},
      {P::DvbeNegative, kDvbe},
      {P::OverdriveOutOfRange, kOverdrive},
      {P::RthCsNegative, kRthCs},
      {P::RthSaNegative, kRthSa},
      {P::ChannelsNotWhole, kChannels},
      {P::TjDesignNotAboveAmbient, kTjAmbient},
      {P::TjDesignAboveTjMax, kTjMax},
      {P::VsatNegative, kVsat},
      {P::VccNotAboveVsat, kVcc},
      {P::SupplyRoNegative, kRo},
      {P::LoadNegative, kLoad},
      {P::ZthNotPairs, kNotPairs},
      {P::ZthPointsCount, kPointsCount},
      {P::ZthPointsTimes, kPointsTimes},
      {P::ZthPointsFraction, kPointsFraction},
      {P::ZthFosterCount, kFosterCount},
      {P::ZthFosterNotPositive, kFosterNotPositive},
      {P::ZthFosterSum, kFosterSum},
      {P::ZthBothGiven, kZthBoth},
      {P::FreqOutOfRange, kFreq},
      {P::IlimNotPositive, kIlim},
      {P::TLimitNotPositive, kTLimit},
      {P::IlimWithoutTime, kIlimAlone},
      {P::TimeWithoutIlim, kTLimitAlone},
  };
  for (const auto& [problem, text] : cases) {
    EXPECT_EQ(AnalysisInputError(AnalysisInput::PhaseDeg, problem).Message(), text);
  }
  // A conversion error is carried whole and worded as everywhere else.
  const AnalysisInputError wrapped(DesignInput::Vcc, CalcError::Overflow());
  EXPECT_EQ(wrapped.Message(), test::kOverflow);
  // The cause is a variant, and std::get throws if it holds the other kind, so this also proves
  // that the conversion error was kept as a CalcError.
  EXPECT_EQ(std::get<CalcError>(wrapped.Cause()).Problem(), CalcProblem::Overflow);
}

// Makes the comma the decimal separator for as long as the object lives. The default locale
// belongs to the whole process, so the destructor has to put it back even when a failed ASSERT or
// an exception leaves the test early; otherwise later tests would read "0.3" under German rules.
class ScopedCommaLocale final {
 public:
  ScopedCommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  // Goes back to the C locale rather than to whatever was set before, so two of these must not be
  // nested: the inner one's end would also end the outer one's effect.
  ~ScopedCommaLocale() { QLocale::setDefault(QLocale::c()); }
  // A copy would reset the locale when it is destroyed, while the original is still meant to hold
  // it.
  ScopedCommaLocale(const ScopedCommaLocale&) = delete;
  ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;
};

// GoogleTest builds a new fixture for each test, so each starts from the default texts. They are
// built before the test's body runs, and so before any locale the body sets.
class AnalysisInputsTest : public ::testing::Test {
 protected:
  // Sends the text to the set its field belongs to: a DesignInput goes to design, an AnalysisInput
  // to own. A test that reads from its own TextDesignParams must therefore not set design fields
  // through here.
  void Set(AnalysisField field, const char* text) {
    const QString t = QString::fromUtf8(text);
    if (const auto* input = std::get_if<DesignInput>(&field)) {
      design.Set(*input, t);
    } else {
      own.Set(std::get<AnalysisInput>(field), t);
    }
  }
  // Takes the points as voltage and current in turn, in the order the reader goes through them.
  void SetSecondBreakdown(const char* v1, const char* i1, const char* v2, const char* i2) {
    Set(AnalysisInput::SbV1, v1);
    Set(AnalysisInput::SbI1, i1);
    Set(AnalysisInput::SbV2, v2);
    Set(AnalysisInput::SbI2, i2);
  }

  TextDesignParams design;
  AnalysisTexts own;
};

TEST_F(AnalysisInputsTest, DefaultsReadAsTheMainWindowHasThem) {
  const AnalysisInputs in = ReadAnalysisInputs(design, own);
  EXPECT_EQ(in.vcc, 30);
  EXPECT_EQ(in.supplyRo, 1);
  EXPECT_EQ(in.vsat, 2);
  // The third load of 0 means no load there and is not an error.
  EXPECT_EQ(in.loads, (std::array<double, 3>{8, 6, 0}));
  EXPECT_EQ(in.pc25, 150);
  EXPECT_EQ(in.icMax, 40);
  EXPECT_EQ(in.vceo, 100);
  EXPECT_EQ(in.rthCA, 0.3);
  EXPECT_EQ(in.tempLimit, 90);
  // The main chart's derating: whole degrees of headroom (175 − 90) over RthJC + RthCA, as its
  // label shows it: 85 / 1.3 to 15 digits.
  EXPECT_EQ(in.deratedPc, 65.3846153846154);
  EXPECT_EQ(in.phaseDeg, 45);
  EXPECT_EQ(in.devices, 1);
  EXPECT_FALSE(in.secondBreakdown);
  EXPECT_EQ(in.sbDerating, 100.0 / 235);  // empty: the current gone at a case of 260 °C
  EXPECT_EQ(in.mainsTolPct, 10);
  // The rail with the mains at its upper tolerance: 30 V raised by 10 %.
  EXPECT_EQ(in.HighRail(), 33);
  EXPECT_FALSE(in.regulated);
  EXPECT_EQ(in.emitterRe, 0.22);
  EXPECT_EQ(in.iq, 0.1);
  EXPECT_EQ(in.dvbe, 0);
  EXPECT_EQ(in.overdriveDb, 0);
  EXPECT_FALSE(in.rthCs);
  EXPECT_FALSE(in.rthSa);
  EXPECT_EQ(in.channels, 1);
  EXPECT_EQ(in.tjMax, 175);     // 150 W × 1 °C/W + 25 °C
  EXPECT_EQ(in.tjDesign, 150);  // empty: Tj,max − 25
  // The main window's label is the main window's: reading leaves it alone.
  EXPECT_EQ(design.DeratedPcText(), QStringLiteral("xx.x"));
}

TEST_F(AnalysisInputsTest, SecondBreakdownFromFourTexts) {
  SetSecondBreakdown(" 40 ", "3", "100", "0.6");
  Set(AnalysisInput::SbK, "0.5");
  const AnalysisInputs in = ReadAnalysisInputs(design, own);
  // An ASSERT and not an EXPECT, because the lines below dereference the value.
  ASSERT_TRUE(in.secondBreakdown);
  EXPECT_EQ(in.secondBreakdown->v1, 40);
  EXPECT_EQ(in.secondBreakdown->i2, 0.6);
  EXPECT_EQ(in.sbDerating, 0.5);
  // Four blank texts are no line, like four empty ones.
  SetSecondBreakdown("", " ", "  ", "");
  EXPECT_FALSE(ReadAnalysisInputs(design, own).secondBreakdown);
}

TEST_F(AnalysisInputsTest, TheUsersDecimalSeparator) {
  ScopedCommaLocale comma;
  // Must come after the locale is set, since the defaults are written with the separator in force
  // at construction. The fixture's design was built earlier, with points, so it is not used here.
  TextDesignParams local;  // defaults written with the comma
  own = AnalysisTexts();   // so are these: "0,22", "0,1"
  EXPECT_EQ(own.Text(AnalysisInput::EmitterRe), QStringLiteral("0,22"));
  Set(AnalysisInput::PhaseDeg, "62,5");
  SetSecondBreakdown("12,5", "8", "50", "1,25");
  Set(AnalysisInput::DvbeMv, "2,5");
  const AnalysisInputs in = ReadAnalysisInputs(local, own);
  EXPECT_EQ(in.phaseDeg, 62.5);
  EXPECT_EQ(in.secondBreakdown->v1, 12.5);
  EXPECT_EQ(in.rthCA, 0.3);
  EXPECT_EQ(in.emitterRe, 0.22);
  EXPECT_EQ(in.iq, 0.1);
  // Typed in mV and kept in V: 2.5 mV becomes 0.0025.
  EXPECT_EQ(in.dvbe, 0.0025);
  // The point groups digits in German, so this must be refused and not quietly taken as 625.
  Set(AnalysisInput::PhaseDeg, "62.5");
  try {
    ReadAnalysisInputs(local, own);
    // FAIL records the failure and returns from the test, so it does not end up in the catch
    // below. An exception of another type is not caught here either, and GoogleTest reports it.
    FAIL() << "a point is no separator here";
  } catch (const AnalysisInputError& e) {
    EXPECT_EQ(e.Message(), NotANumber("62.5"));
  }
}

// One case of the table below: the texts to type over the defaults, and the single error expected
// from them.
struct BadRow {
  std::vector<std::pair<AnalysisField, const char*>> texts;
  // It can differ from the fields typed: with only V1 filled in, I1 is the one marked.
  AnalysisField field;  // the text marked
  QString message;
};

TEST_F(AnalysisInputsTest, EachBadTextNamedWithItsMessage) {
  using D = DesignInput;
  using A = AnalysisInput;
  // Each row changes as few texts as it can, so the other defaults stay valid and cannot be
  // reported first. The order inside a row has no effect, only the reader's own order does: a bad
  // tolerance listed before a bad k still reports k, and a design Tj of 1000 listed first gives
  // way to the regulated flag.
  const std::vector<BadRow> rows = {
      {{{D::Vcc, "3O"}}, D::Vcc, NotANumber("3O")},
      {{{D::Vcc, "1e400"}}, D::Vcc, test::kOverflow},
      {{{D::SupplyRo, "-0.1"}}, D::SupplyRo, kRo},
      {{{D::Vsat, "-1"}}, D::Vsat, kVsat},
      {{{D::Vcc, "2"}}, D::Vcc, kVcc},  // equal to Vsat: no swing at all
      {{{D::Rl2, "-6"}}, D::Rl2, kLoad},
      {{{D::Pc25, ""}}, D::Pc25, NotANumber("")},
      {{{D::TempLimit, "hot"}}, D::TempLimit, NotANumber("hot")},
      {{{A::PhaseDeg, "90"}}, A::PhaseDeg, kPhase},
      {{{A::PhaseDeg, "-90"}}, A::PhaseDeg, kPhase},
      {{{A::PhaseDeg, "89.91"}}, A::PhaseDeg, kPhase},
      {{{A::PhaseDeg, "-89.91"}}, A::PhaseDeg, kPhase},
      {{{A::PhaseDeg, "４５"}}, A::PhaseDeg, NotANumber("４５")},
      {{{A::Devices, "0"}}, A::Devices, kDevices},
      {{{A::Devices, "1.5"}}, A::Devices, kDevices},
      {{{A::Devices, "-2"}}, A::Devices, kDevices},
      {{{A::SbV1, "40"}}, A::SbI1, kPartly},  // the first one left empty is marked
      {{{A::SbV1, "40"}, {A::SbI1, "3"}, {A::SbV2, "100"}, {A::SbI2, "x"}},
       A::SbI2,
       NotANumber("x")},
      {{{A::SbV1, "40"}, {A::SbI1, "0"}, {A::SbV2, "100"}, {A::SbI2, "1"}}, A::SbI1, kNotPositive},
      {{{A::SbV1, "10"}, {A::SbI1, "1"}, {A::SbV2, "100"}, {A::SbI2, "2"}}, A::SbI2, kNotFalling},
      {{{A::SbV1, "50"}, {A::SbI1, "1"}, {A::SbV2, "50"}, {A::SbI2, "2"}}, A::SbI2, kNotFalling},
      {{{A::SbV1, "10"}, {A::SbI1, "1"}, {A::SbV2, "100"}, {A::SbI2, "1"}}, A::SbI2, kNotFalling},
      // Falling, but no faster than the dissipation hyperbola: n = 0.30, and n = 1 exactly, the
      // points given either way round, or in decimals whose quotients round apart (0.3 / 0.1 is a
      // hair under 3 in binary, 3 / 1 is not).
      {{{A::SbV1, "10"}, {A::SbI1, "2"}, {A::SbV2, "100"}, {A::SbI2, "1"}}, A::SbI2, kNotSteep},
      {{{A::SbV1, "10"}, {A::SbI1, "10"}, {A::SbV2, "100"}, {A::SbI2, "1"}}, A::SbI2, kNotSteep},
      {{{A::SbV1, "100"}, {A::SbI1, "1"}, {A::SbV2, "10"}, {A::SbI2, "10"}}, A::SbI2, kNotSteep},
      {{{A::SbV1, "0.1"}, {A::SbI1, "3"}, {A::SbV2, "0.3"}, {A::SbI2, "1"}}, A::SbI2, kNotSteep},
      {{{A::SbK, "-0.1"}}, A::SbK, kDerating},
      {{{A::SbK, "x"}}, A::SbK, NotANumber("x")},
      {{{A::MainsTolPct, "-1"}}, A::MainsTolPct, kMainsTol},
      {{{A::MainsTolPct, "100.1"}}, A::MainsTolPct, kMainsTol},
      {{{A::MainsTolPct, ""}}, A::MainsTolPct, NotANumber("")},
      {{{A::Regulated, "2"}}, A::Regulated, kRegulated},
      {{{A::Regulated, "yes"}}, A::Regulated, kRegulated},
      {{{A::Regulated, "1.0"}}, A::Regulated, kRegulated},
      {{{A::Regulated, ""}}, A::Regulated, kRegulated},
      {{{A::EmitterRe, "-0.01"}}, A::EmitterRe, kRe},
      {{{A::EmitterRe, ""}}, A::EmitterRe, NotANumber("")},
      {{{A::Iq, "-0.1"}}, A::Iq, kIq},
      {{{A::DvbeMv, "-1"}}, A::DvbeMv, kDvbe},
      {{{A::OverdriveDb, "-0.5"}}, A::OverdriveDb, kOverdrive},
      {{{A::OverdriveDb, "40.5"}}, A::OverdriveDb, kOverdrive},
      {{{A::RthCs, "-0.1"}}, A::RthCs, kRthCs},
      {{{A::RthCs, "0.1 0.2"}}, A::RthCs, NotANumber("0.1 0.2")},
      {{{A::RthSa, "-1"}}, A::RthSa, kRthSa},
      {{{A::Channels, "0"}}, A::Channels, kChannels},
      {{{A::Channels, "2.5"}}, A::Channels, kChannels},
      // The default design: ambient 90 °C, Tj,max = 150 · 1 + 25 = 175 °C.
      {{{A::TjDesign, "90"}}, A::TjDesign, kTjAmbient},
      {{{A::TjDesign, "-20"}}, A::TjDesign, kTjAmbient},
      {{{A::TjDesign, "175.01"}}, A::TjDesign, kTjMax},
      {{{A::TjDesign, "hot"}}, A::TjDesign, NotANumber("hot")},
      // Two bad texts: the first in the reading order is the one reported.
      {{{A::PhaseDeg, "95"}, {D::Rl3, "x"}}, D::Rl3, NotANumber("x")},
      {{{A::SbK, "-1"}, {A::Devices, "0"}}, A::Devices, kDevices},
      {{{A::MainsTolPct, "x"}, {A::SbK, "-1"}}, A::SbK, kDerating},
      {{{A::TjDesign, "1000"}, {A::Channels, "0"}, {A::Regulated, "2"}}, A::Regulated, kRegulated},
      {{{A::TjDesign, "1000"}, {A::RthSa, "-1"}}, A::RthSa, kRthSa},
      // The transient thermal impedance (RthJC = 1 °C/W in the default design).
      {{{A::ZthPoints, "0.001:0.1, 0.01 0.3, 1:1"}}, A::ZthPoints, kNotPairs},
      {{{A::ZthPoints, "0.001:0.1:0.2, 0.01:0.3, 1:1"}}, A::ZthPoints, kNotPairs},
      {{{A::ZthPoints, "0.001:0.1, , 0.01:0.3, 1:1"}}, A::ZthPoints, kNotPairs},
      {{{A::ZthPoints, "0.001:0.1, 0.01:x, 1:1"}}, A::ZthPoints, NotANumber("x")},
      {{{A::ZthPoints, "0.001:0.1, 1:1"}}, A::ZthPoints, kPointsCount},
      {{{A::ZthPoints,
         "1:0.1, 2:0.2, 3:0.3, 4:0.4, 5:0.5, 6:0.6, 7:0.7, 8:0.8, 9:0.9, 10:0.95, "
         "11:0.97, 12:0.98, 13:1"}},
       A::ZthPoints,
       kPointsCount},
      {{{A::ZthPoints, "0.01:0.3, 0.001:0.1, 1:1"}}, A::ZthPoints, kPointsTimes},
      {{{A::ZthPoints, "0.001:0.1, 0.001:0.3, 1:1"}}, A::ZthPoints, kPointsTimes},
      {{{A::ZthPoints, "-0.001:0.1, 0.01:0.3, 1:1"}}, A::ZthPoints, kPointsTimes},
      {{{A::ZthPoints, "0.001:0.1, 0.01:0.3, 1:1.1"}}, A::ZthPoints, kPointsFraction},
      {{{A::ZthPoints, "0.001:0, 0.01:0.3, 1:1"}}, A::ZthPoints, kPointsFraction},
      {{{A::ZthPoints, "0.001:0.4, 0.01:0.3, 1:1"}}, A::ZthPoints, kPointsFraction},
      {{{A::ZthFoster, "0.5:0.01, 0.6"}}, A::ZthFoster, kNotPairs},
      {{{A::ZthFoster, "0.1:1, 0.1:1, 0.1:1, 0.1:1, 0.1:1, 0.3:1, 0.2:1"}},
       A::ZthFoster,
       kFosterCount},
      {{{A::ZthFoster, "0.5:0.01, 0.5:0"}}, A::ZthFoster, kFosterNotPositive},
      {{{A::ZthFoster, "-0.1:0.01, 1.1:0.1"}}, A::ZthFoster, kFosterNotPositive},
      {{{A::ZthFoster, "0.5:0.01, 0.4:0.1"}}, A::ZthFoster, kFosterSum},
      {{{A::ZthFoster, "0.5:0.01, 0.52:0.1"}}, A::ZthFoster, kFosterSum},
      // Both given: the second is marked.
      {{{A::ZthPoints, "0.001:0.1, 0.01:0.3, 1:1"}, {A::ZthFoster, "1:0.1"}},
       A::ZthFoster,
       kZthBoth},
      {{{A::FreqHz, "0.09"}}, A::FreqHz, kFreq},
      {{{A::FreqHz, "100001"}}, A::FreqHz, kFreq},
      {{{A::FreqHz, ""}}, A::FreqHz, NotANumber("")},
      {{{A::Ilim, "0"}, {A::TLimitMs, "1"}}, A::Ilim, kIlim},
      {{{A::Ilim, "10"}, {A::TLimitMs, "-1"}}, A::TLimitMs, kTLimit},
      // One without the other: the missing one is marked.
      {{{A::Ilim, "10"}}, A::TLimitMs, kIlimAlone},
      {{{A::TLimitMs, "2"}}, A::Ilim, kTLimitAlone},
  };
  for (const BadRow& row : rows) {
    // Both sets of texts start afresh for every row. A bad text left from an earlier row could be
    // read first and hide the error this row is about.
    TextDesignParams fresh;
    design = fresh;
    own = AnalysisTexts();
    for (const auto& [field, text] : row.texts) Set(field, text);
    try {
      ReadAnalysisInputs(design, own);
      // ADD_FAILURE lets the loop go on, so one run shows every row that raises nothing; FAIL
      // would stop at the first.
      ADD_FAILURE() << row.message.toStdString();
    } catch (const AnalysisInputError& e) {
      EXPECT_EQ(e.Message(), row.message);
      // The fields are variants and equal only if they hold the same enum as well, so a design
      // field cannot pass for an analysis field with the same underlying number.
      EXPECT_EQ(e.Field(), row.field) << row.message.toStdString();
    }
  }
}

TEST_F(AnalysisInputsTest, TransientThermalImpedanceAndProtection) {
  // Empty by default: the steady-state bound, no short circuit, 20 Hz.
  AnalysisInputs in = ReadAnalysisInputs(design, own);
  EXPECT_FALSE(in.HasZth());
  EXPECT_FALSE(in.ilim);
  EXPECT_EQ(in.freqHz, 20);

  // Blanks around the numbers and a separator at the end are taken as typed lists often are.
  Set(AnalysisInput::ZthPoints, " 0.001 : 0.08, 0.01:0.3;0.1:0.7, 1:0.97, ");
  Set(AnalysisInput::FreqHz, "15.5");
  Set(AnalysisInput::Ilim, "12");
  Set(AnalysisInput::TLimitMs, "2.5");
  in = ReadAnalysisInputs(design, own);
  // Four pairs, so the separator at the end added no fifth, empty one. The size is asserted first
  // because the elements are indexed next.
  ASSERT_EQ(in.zthPoints.size(), 4U);
  EXPECT_EQ(in.zthPoints[0].t, 0.001);
  EXPECT_EQ(in.zthPoints[0].r, 0.08);
  EXPECT_EQ(in.zthPoints[3].t, 1);
  EXPECT_EQ(in.freqHz, 15.5);
  EXPECT_EQ(in.ilim, 12);
  // Typed in ms and kept in seconds.
  EXPECT_EQ(in.tLimit, 0.0025);

  // A Foster network whose R add up to RthJC within the datasheet's rounding.
  Set(AnalysisInput::ZthPoints, "");
  // The points were emptied first because the two forms exclude each other. The R add up to 1.005
  // against an RthJC of 1, inside the 1 % allowed.
  Set(AnalysisInput::ZthFoster, "0.2:0.001, 0.3:0.01, 0.505:0.2");
  in = ReadAnalysisInputs(design, own);
  ASSERT_EQ(in.zthFoster.size(), 3U);
  EXPECT_EQ(in.zthFoster[2].r, 0.505);
  EXPECT_EQ(in.zthFoster[2].tau, 0.2);

  // Where the comma is the decimal separator, ';' separates the pairs.
  ScopedCommaLocale comma;
  TextDesignParams local;
  // Besides rewriting the defaults with the comma, this drops the Foster text set above, which
  // would clash with the points typed next.
  own = AnalysisTexts();
  EXPECT_EQ(own.Text(AnalysisInput::FreqHz), QStringLiteral("20"));
  Set(AnalysisInput::ZthPoints, "0,001:0,08; 0,01:0,3; 0,1:0,7; 1:0,97");
  in = ReadAnalysisInputs(local, own);
  ASSERT_EQ(in.zthPoints.size(), 4U);
  EXPECT_EQ(in.zthPoints[1].r, 0.3);
  // The same kind of list with commas between the pairs as well. The commas now belong to the
  // numbers, so the pairs can no longer be told apart and the list is refused.
  Set(AnalysisInput::ZthPoints, "0,001:0,08, 0,01:0,3, 0,1:0,7");
  try {
    ReadAnalysisInputs(local, own);
    FAIL() << "a comma is a decimal separator here";
  } catch (const AnalysisInputError& e) {
    // Only the marked field is checked, which leaves open which of the list's messages is given.
    EXPECT_EQ(e.Field(), AnalysisField(AnalysisInput::ZthPoints));
  }
}

// Values on the limits themselves must be accepted, the counterpart of the rows just outside them.
// A Vsat of 0 is fine as Vcc stays above it.
TEST_F(AnalysisInputsTest, GoodEdgesOfTheRanges) {
  Set(AnalysisInput::PhaseDeg, "89.9");
  Set(AnalysisInput::Devices, "4");
  Set(DesignInput::SupplyRo, "0");
  Set(DesignInput::Vsat, "0");
  Set(DesignInput::Rl1, "0");
  const AnalysisInputs in = ReadAnalysisInputs(design, own);
  EXPECT_EQ(in.phaseDeg, 89.9);
  EXPECT_EQ(in.devices, 4);
  for (const char* phase : {"0", "-45", "-89.9"}) {
    Set(AnalysisInput::PhaseDeg, phase);
    // The expected value goes through ParseNumber too, so the exact comparison does not hang on
    // how a decimal such as -89.9 rounds.
    EXPECT_EQ(ReadAnalysisInputs(design, own).phaseDeg, ParseNumber(QString::fromLatin1(phase)));
  }
}

// The worst-case inputs at the ends of their ranges, and the texts whose emptiness means something.
TEST_F(AnalysisInputsTest, WorstCaseInputsAtTheirEdges) {
  Set(AnalysisInput::MainsTolPct, "100");
  // Blanks around the flag are dropped before it is judged.
  Set(AnalysisInput::Regulated, " 1 ");
  Set(AnalysisInput::EmitterRe, "0");
  Set(AnalysisInput::Iq, "0");
  Set(AnalysisInput::DvbeMv, "30");
  Set(AnalysisInput::OverdriveDb, "40");
  Set(AnalysisInput::RthCs, "0");
  Set(AnalysisInput::RthSa, " 0.25 ");
  Set(AnalysisInput::Channels, "2");
  Set(AnalysisInput::TjDesign, "175");  // Tj,max itself
  Set(AnalysisInput::SbK, "0");
  AnalysisInputs in = ReadAnalysisInputs(design, own);
  EXPECT_EQ(in.mainsTolPct, 100);
  // A tolerance of 100 % doubles the 30 V rail.
  EXPECT_EQ(in.HighRail(), 60);
  EXPECT_TRUE(in.regulated);
  EXPECT_EQ(in.emitterRe, 0);
  EXPECT_EQ(in.iq, 0);
  EXPECT_EQ(in.dvbe, 0.03);
  EXPECT_EQ(in.overdriveDb, 40);
  // A typed 0 is a resistance of zero, unlike the blank text further down, which leaves the value
  // unset.
  EXPECT_EQ(in.rthCs, 0.0);
  EXPECT_EQ(in.rthSa, 0.25);
  EXPECT_EQ(in.channels, 2);
  EXPECT_EQ(in.tjDesign, 175);
  // The typed 0 must not be mistaken for an empty text, which would give 100/235.
  EXPECT_EQ(in.sbDerating, 0);

  // The second half goes to the opposite ends on the same fixture, so texts not set again, such as
  // the 2 channels, stay as they were.
  Set(AnalysisInput::MainsTolPct, "0");
  Set(AnalysisInput::Regulated, "0");
  Set(AnalysisInput::OverdriveDb, "0");
  Set(AnalysisInput::RthCs, "  ");  // blanks alone are empty
  Set(AnalysisInput::RthSa, "");
  Set(AnalysisInput::TjDesign, "90.5");  // just above the ambient
  Set(AnalysisInput::SbK, " ");
  in = ReadAnalysisInputs(design, own);
  EXPECT_EQ(in.HighRail(), 30);
  EXPECT_FALSE(in.regulated);
  EXPECT_FALSE(in.rthCs);
  EXPECT_FALSE(in.rthSa);
  EXPECT_EQ(in.tjDesign, 90.5);
  EXPECT_EQ(in.sbDerating, 100.0 / 235);

  // Tj,max follows the ratings; an empty design Tj keeps 25 °C below it, even where that is not
  // above the ambient (the heat sink then says it cannot cope).
  Set(DesignInput::Pc25, "100");
  Set(DesignInput::RthJC, "1.25");
  Set(DesignInput::TempLimit, "140");
  Set(AnalysisInput::TjDesign, "");
  in = ReadAnalysisInputs(design, own);
  // 100 W × 1.25 °C/W + 25 = 150.
  EXPECT_EQ(in.tjMax, 150);
  // 150 − 25 = 125, which is below the ambient of 140. Typed by hand, such a value would be
  // refused as not above the ambient; as the default for an empty text it is let through.
  EXPECT_EQ(in.tjDesign, 125);
}

// A second-breakdown line a little steeper than the hyperbola is one: 10 V 10.01 A to 100 V 1 A,
// n = 1.0004.
TEST_F(AnalysisInputsTest, SecondBreakdownJustSteeperThanTheHyperbola) {
  // The products are 100.1 W and 100 W, a margin of 0.1 %, so any tolerance in the steepness check
  // has to be finer than that.
  SetSecondBreakdown("10", "10.01", "100", "1");
  const AnalysisInputs in = ReadAnalysisInputs(design, own);
  ASSERT_TRUE(in.secondBreakdown);
  EXPECT_GT(in.secondBreakdown->Exponent(), 1);
  SetSecondBreakdown("100", "1", "10", "10.01");  // the other way round
  EXPECT_TRUE(ReadAnalysisInputs(design, own).secondBreakdown);
}

TEST_F(AnalysisInputsTest, TheDeratingsArithmeticFailsAsTheMainWindows) {
  // A negative RthCA is not refused as a text; it fails only when the headroom, 175 − 90 = 85, is
  // divided by the sum of 1 and −1.
  Set(DesignInput::RthCA, "-1");  // RthJC + RthCA = 0
  try {
    ReadAnalysisInputs(design, own);
    FAIL() << "no error";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("0 による浮動小数点数除算"));
  }
}

}  // namespace
}  // namespace korvane
