// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infofigures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calcerror.h"
#include "designparams.h"

namespace korvane {
namespace {

class InfoFigures : public ::testing::Test {
 protected:
  void Set(DesignInput input, const char* text) { params.Set(input, QString::fromLatin1(text)); }

  // Runs the figures over labels that start with the given text; returns the error, if any.
  QString Compute(const QString& start = QStringLiteral("xx")) {
    labels.clear();
    for (int n = 1; n <= 51; ++n) labels["Label" + std::to_string(n)] = start;
    try {
      ComputeInfoFigures(params,
                         [this](const char* label, const QString& text) { labels[label] = text; });
    } catch (const CalcError& error) {
      return error.Message();
    }
    return QString();
  }
  QString Label(int n) { return labels["Label" + std::to_string(n)]; }

  TextDesignParams params;
  std::map<std::string, QString> labels;
};

TEST_F(InfoFigures, DefaultInputs) {
  ASSERT_EQ(Compute(), QString());
  const struct {
    int label;
    const char* text;
  } expected[] = {
      // The loads, in each section.
      {21, "8"},
      {22, "6"},
      {23, "0"},
      {2, "8"},
      {3, "6"},
      {4, "0"},
      {34, "8"},
      {35, "6"},
      {36, "0"},
      // 1. Vcc² / (4 (R + Ro)): 900 / 36 and 900 / 28.
      {27, "25"},
      {28, "32.1428571428571"},
      {29, "--"},
      // 2. Vcc² / (π² R) with π = 3.14159265358: 900 / (8 π²) and 900 / (6 π²).
      {8, "11.3986331598341"},
      {9, "15.1981775464454"},
      {10, "--"},
      // ... at (2 / π) Vcc / √2 = 60 / (π √2) volts rms.
      {14, "13.5047447423987"},
      // 3. Ipk = 28 / 9: (Ipk / 1.414)² 8 and 8 Ipk / √2; Ipk = 4: (4 / 1.414)² 6 and 24 / √2.
      {40, "38.7277451617549"},
      {16, "17.5991021095318"},
      {41, "48.0145003791145"},
      {18, "16.9705627484771"},
      {42, "--"},
      {19, "--"},
  };
  for (const auto& e : expected) EXPECT_EQ(Label(e.label), QString::fromUtf8(e.text)) << e.label;
}

TEST_F(InfoFigures, UnusualButValidInputs) {
  // A negative load is computed like any other: 900 / (4 (-4 + 1)) = -75.
  Set(DesignInput::Rl2, "-4");
  // Vcc < Vsat: Ipk = (1 - 2) / 9 is negative, the power positive, the voltage negative.
  Set(DesignInput::Vcc, "1");
  ASSERT_EQ(Compute(), QString());
  EXPECT_EQ(Label(28), QStringLiteral("-0.0833333333333333"));  // 1 / (4 * -3)
  EXPECT_TRUE(Label(40).front().isDigit());
  EXPECT_TRUE(Label(16).startsWith(u'-'));
}

TEST_F(InfoFigures, NoLoadOneMeansNoOutputVoltage) {
  Set(DesignInput::Rl1, "0");
  ASSERT_EQ(Compute(QStringLiteral("13.5")), QString());  // a figure from an earlier showing
  EXPECT_EQ(Label(14), QStringLiteral("--"));
  EXPECT_EQ(Label(27), QStringLiteral("--"));
  EXPECT_EQ(Label(28), QStringLiteral("32.1428571428571"));
}

TEST_F(InfoFigures, ALoadOfZeroIsNeverDividedBy) {
  // With no supply impedance, load 3 (0) would make Ipk a division by zero.
  Set(DesignInput::SupplyRo, "0");
  ASSERT_EQ(Compute(), QString());
  EXPECT_EQ(Label(42), QStringLiteral("--"));
  EXPECT_EQ(Label(19), QStringLiteral("--"));
  EXPECT_EQ(Label(27), QStringLiteral("28.125"));            // 900 / 32
  EXPECT_EQ(Label(41), QStringLiteral("65.3530699604614"));  // Ipk = 28 / 6
}

TEST_F(InfoFigures, ErrorsStopAtTheFailingStep) {
  // A field that does not parse stops before any label is written.
  Set(DesignInput::Rl3, "O");
  EXPECT_EQ(Compute(), QStringLiteral("'O' は浮動小数点数ではありません"));
  EXPECT_EQ(Label(2), QStringLiteral("xx"));

  // R + Ro = 0 for load 2: section 1 divides by zero after writing load 1's peak.
  Set(DesignInput::Rl3, "0");
  Set(DesignInput::Rl2, "-1");
  EXPECT_EQ(Compute(), QStringLiteral("0 による浮動小数点数除算"));
  EXPECT_EQ(Label(27), QStringLiteral("25"));
  EXPECT_EQ(Label(28), QStringLiteral("--"));
  EXPECT_EQ(Label(8), QStringLiteral("xx"));

  // Absurd supplies overflow where a figure is stored.
  Set(DesignInput::Rl2, "6");
  Set(DesignInput::Vcc, "1E160");
  EXPECT_EQ(Compute(), QStringLiteral("浮動小数点数のオーバーフロー"));
}

}  // namespace
}  // namespace korvane
