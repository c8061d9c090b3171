// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisinputs.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/calcerror.h"
#include "tests/support/knownerrors.h"

namespace korvane {
namespace {

// The messages, written out here independently of the code that gives them.
const QString kPhase = QStringLiteral("位相角 |φ| は 0 から 89.9 までの度数で入力してください");
const QString kDevices = QStringLiteral("並列数 N は 1 以上の整数で入力してください");
const QString kPartly =
    QStringLiteral("二次降伏の V1, I1, V2, I2 は 4 つとも入力するか、4 つとも空欄にしてください");
const QString kNotPositive =
    QStringLiteral("二次降伏の電圧と電流は 0 より大きい値で入力してください");
const QString kNotFalling =
    QStringLiteral("二次降伏の 2 点は、電圧の高い点ほど電流が小さくなるように入力してください");
const QString kDerating = QStringLiteral("二次降伏の温度軽減率 k は 0 以上で入力してください");
const QString kVsat = QStringLiteral("SOA解析には 0 以上の Vsat が必要です");
const QString kVcc = QStringLiteral("SOA解析には Vsat より大きい Vcc が必要です");
const QString kRo = QStringLiteral("SOA解析には 0 以上の電源出力インピーダンスが必要です");
const QString kLoad = QStringLiteral("SOA解析には 0 以上の負荷が必要です (0 は負荷なし)");

QString NotANumber(const char* text) {
  return QStringLiteral("'%1' は浮動小数点数ではありません").arg(QString::fromUtf8(text));
}

TEST(AnalysisInputError, EachProblemWordedExactly) {
  using P = AnalysisInputProblem;
  const std::pair<AnalysisInputProblem, QString> cases[] = {
      {P::PhaseOutOfRange, kPhase},
      {P::DevicesNotWhole, kDevices},
      {P::SecondBreakdownPartlyFilled, kPartly},
      {P::SecondBreakdownNotPositive, kNotPositive},
      {P::SecondBreakdownNotFalling, kNotFalling},
      {P::SecondBreakdownDeratingNegative, kDerating},
      {P::VsatNegative, kVsat},
      {P::VccNotAboveVsat, kVcc},
      {P::SupplyRoNegative, kRo},
      {P::LoadNegative, kLoad},
  };
  for (const auto& [problem, text] : cases) {
    EXPECT_EQ(AnalysisInputError(AnalysisInput::PhaseDeg, problem).Message(), text);
  }
  // A conversion error is carried whole and worded as everywhere else.
  const AnalysisInputError wrapped(DesignInput::Vcc, CalcError::Overflow());
  EXPECT_EQ(wrapped.Message(), test::kOverflow);
  EXPECT_EQ(std::get<CalcError>(wrapped.Cause()).Problem(), CalcProblem::Overflow);
}

class ScopedCommaLocale final {
 public:
  ScopedCommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  ~ScopedCommaLocale() { QLocale::setDefault(QLocale::c()); }
  ScopedCommaLocale(const ScopedCommaLocale&) = delete;
  ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;
};

class AnalysisInputsTest : public ::testing::Test {
 protected:
  void Set(AnalysisField field, const char* text) {
    const QString t = QString::fromUtf8(text);
    if (const auto* input = std::get_if<DesignInput>(&field)) {
      design.Set(*input, t);
    } else {
      own.Set(std::get<AnalysisInput>(field), t);
    }
  }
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
  EXPECT_EQ(in.sbDerating, 0);
  // The main window's label is the main window's: reading leaves it alone.
  EXPECT_EQ(design.DeratedPcText(), QStringLiteral("xx.x"));
}

TEST_F(AnalysisInputsTest, SecondBreakdownFromFourTexts) {
  SetSecondBreakdown(" 40 ", "3", "100", "0.6");
  Set(AnalysisInput::SbK, "0.5");
  const AnalysisInputs in = ReadAnalysisInputs(design, own);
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
  TextDesignParams local;  // defaults written with the comma
  Set(AnalysisInput::PhaseDeg, "62,5");
  SetSecondBreakdown("12,5", "8", "50", "1,25");
  const AnalysisInputs in = ReadAnalysisInputs(local, own);
  EXPECT_EQ(in.phaseDeg, 62.5);
  EXPECT_EQ(in.secondBreakdown->v1, 12.5);
  EXPECT_EQ(in.rthCA, 0.3);
  Set(AnalysisInput::PhaseDeg, "62.5");
  try {
    ReadAnalysisInputs(local, own);
    FAIL() << "a point is no separator here";
  } catch (const AnalysisInputError& e) {
    EXPECT_EQ(e.Message(), NotANumber("62.5"));
  }
}

struct BadRow {
  std::vector<std::pair<AnalysisField, const char*>> texts;
  AnalysisField field;  // the text marked
  QString message;
};

TEST_F(AnalysisInputsTest, EachBadTextNamedWithItsMessage) {
  using D = DesignInput;
  using A = AnalysisInput;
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
      {{{A::PhaseDeg, "-1"}}, A::PhaseDeg, kPhase},
      {{{A::PhaseDeg, "89.91"}}, A::PhaseDeg, kPhase},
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
      {{{A::SbK, "-0.1"}}, A::SbK, kDerating},
      {{{A::SbK, ""}}, A::SbK, NotANumber("")},
      // Two bad texts: the first in the reading order is the one reported.
      {{{A::PhaseDeg, "95"}, {D::Rl3, "x"}}, D::Rl3, NotANumber("x")},
      {{{A::SbK, "-1"}, {A::Devices, "0"}}, A::Devices, kDevices},
  };
  for (const BadRow& row : rows) {
    TextDesignParams fresh;
    design = fresh;
    own = AnalysisTexts();
    for (const auto& [field, text] : row.texts) Set(field, text);
    try {
      ReadAnalysisInputs(design, own);
      ADD_FAILURE() << row.message.toStdString();
    } catch (const AnalysisInputError& e) {
      EXPECT_EQ(e.Message(), row.message);
      EXPECT_EQ(e.Field(), row.field) << row.message.toStdString();
    }
  }
}

TEST_F(AnalysisInputsTest, GoodEdgesOfTheRanges) {
  Set(AnalysisInput::PhaseDeg, "89.9");
  Set(AnalysisInput::Devices, "4");
  Set(DesignInput::SupplyRo, "0");
  Set(DesignInput::Vsat, "0");
  Set(DesignInput::Rl1, "0");
  const AnalysisInputs in = ReadAnalysisInputs(design, own);
  EXPECT_EQ(in.phaseDeg, 89.9);
  EXPECT_EQ(in.devices, 4);
  Set(AnalysisInput::PhaseDeg, "0");
  EXPECT_EQ(ReadAnalysisInputs(design, own).phaseDeg, 0);
}

TEST_F(AnalysisInputsTest, TheDeratingsArithmeticFailsAsTheMainWindows) {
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
