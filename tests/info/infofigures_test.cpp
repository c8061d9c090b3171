// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/infofigures.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "core/calcerror.h"
#include "core/designparams.h"
#include "tests/support/knownerrors.h"

namespace korvane {
namespace {

using F = InfoFigure;

class InfoFigures : public ::testing::Test {
 protected:
  void Set(DesignInput input, const char* text) { params.Set(input, QString::fromLatin1(text)); }

  // Hands the figures to a receiver whose every figure starts with the given text, as the window's
  // labels do; returns the error, if any.
  QString Compute(const QString& start = QStringLiteral("xx")) {
    figures.clear();
    order.clear();
    this->start = start;
    return test::ErrorOf([this] {
      ComputeInfoFigures(params, [this](InfoFigure figure, std::size_t load, const QString& text) {
        figures[{figure, load}] = text;
        order.emplace_back(figure, load);
      });
    });
  }
  QString Figure(InfoFigure figure, std::size_t load = 0) {
    const auto found = figures.find({figure, load});
    return found == figures.end() ? start : found->second;
  }

  TextDesignParams params;
  QString start;
  std::map<std::pair<InfoFigure, std::size_t>, QString> figures;
  std::vector<std::pair<InfoFigure, std::size_t>> order;
};

TEST_F(InfoFigures, DefaultInputs) {
  ASSERT_EQ(Compute(), QString());
  const struct {
    InfoFigure figure;
    std::size_t load;
    const char* text;
  } expected[] = {
      // The loads, in each section.
      {F::PeakLoad, 0, "8"},
      {F::PeakLoad, 1, "6"},
      {F::PeakLoad, 2, "0"},
      {F::MeanLoad, 0, "8"},
      {F::MeanLoad, 1, "6"},
      {F::MeanLoad, 2, "0"},
      {F::NonClipLoad, 0, "8"},
      {F::NonClipLoad, 1, "6"},
      {F::NonClipLoad, 2, "0"},
      // 1. Vcc² / (4 (R + Ro)): 900 / 36 and 900 / 28.
      {F::Peak, 0, "25"},
      {F::Peak, 1, "32.1428571428571"},
      {F::Peak, 2, "--"},
      // 2. Vcc² / (π² R) with π = 3.14159265358: 900 / (8 π²) and 900 / (6 π²).
      {F::MeanMax, 0, "11.3986331598341"},
      {F::MeanMax, 1, "15.1981775464454"},
      {F::MeanMax, 2, "--"},
      // ... at (2 / π) Vcc / √2 = 60 / (π √2) volts rms.
      {F::MeanMaxVrms, 0, "13.5047447423987"},
      // 3. Ipk = 28 / 9: (Ipk / 1.414)² 8 and 8 Ipk / √2; Ipk = 4: (4 / 1.414)² 6 and 24 / √2.
      {F::NonClipPower, 0, "38.7277451617549"},
      {F::NonClipVrms, 0, "17.5991021095318"},
      {F::NonClipPower, 1, "48.0145003791145"},
      {F::NonClipVrms, 1, "16.9705627484771"},
      {F::NonClipPower, 2, "--"},
      {F::NonClipVrms, 2, "--"},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(Figure(e.figure, e.load), QString::fromUtf8(e.text))
        << int(e.figure) << " load " << e.load;
  }
  // The texts all at once agree with the figures handed over one by one.
  const InfoFigureTexts texts = ComputeInfoFigureTexts(params);
  EXPECT_EQ(texts.loads[1].load, QStringLiteral("6"));
  EXPECT_EQ(texts.loads[1].peak, QStringLiteral("32.1428571428571"));
  EXPECT_EQ(texts.loads[0].meanMax, QStringLiteral("11.3986331598341"));
  EXPECT_EQ(texts.loads[0].nonClipPower, QStringLiteral("38.7277451617549"));
  EXPECT_EQ(texts.loads[2].nonClipVrms, QStringLiteral("--"));
  EXPECT_EQ(texts.meanMaxVrms, QStringLiteral("13.5047447423987"));
}

TEST_F(InfoFigures, UnusualButValidInputs) {
  // A negative load is computed like any other: 900 / (4 (-4 + 1)) = -75.
  Set(DesignInput::Rl2, "-4");
  // Vcc < Vsat: Ipk = (1 - 2) / 9 is negative, the power positive, the voltage negative.
  Set(DesignInput::Vcc, "1");
  ASSERT_EQ(Compute(), QString());
  EXPECT_EQ(Figure(F::Peak, 1), QStringLiteral("-0.0833333333333333"));  // 1 / (4 * -3)
  EXPECT_TRUE(Figure(F::NonClipPower, 0).front().isDigit());
  EXPECT_TRUE(Figure(F::NonClipVrms, 0).startsWith(u'-'));
}

TEST_F(InfoFigures, NoLoadOneMeansNoOutputVoltage) {
  Set(DesignInput::Rl1, "0");
  ASSERT_EQ(Compute(QStringLiteral("13.5")), QString());  // a figure from an earlier showing
  EXPECT_EQ(Figure(F::MeanMaxVrms), QStringLiteral("--"));
  EXPECT_EQ(Figure(F::Peak, 0), QStringLiteral("--"));
  EXPECT_EQ(Figure(F::Peak, 1), QStringLiteral("32.1428571428571"));
}

TEST_F(InfoFigures, ALoadOfZeroIsNeverDividedBy) {
  // With no supply impedance, load 3 (0) would make Ipk a division by zero.
  Set(DesignInput::SupplyRo, "0");
  ASSERT_EQ(Compute(), QString());
  EXPECT_EQ(Figure(F::NonClipPower, 2), QStringLiteral("--"));
  EXPECT_EQ(Figure(F::NonClipVrms, 2), QStringLiteral("--"));
  EXPECT_EQ(Figure(F::Peak, 0), QStringLiteral("28.125"));                    // 900 / 32
  EXPECT_EQ(Figure(F::NonClipPower, 1), QStringLiteral("65.3530699604614"));  // Ipk = 28 / 6
}

// Each bad input stops the figures at the step that fails: the error it raises, and exactly
// which figures were handed over before it (in order), the rest keeping what they showed.
TEST_F(InfoFigures, ErrorsStopAtTheFailingStep) {
  using Written = std::vector<std::pair<InfoFigure, std::size_t>>;
  const Written loads = {{F::MeanLoad, 0}, {F::MeanLoad, 1}, {F::MeanLoad, 2},
                         {F::PeakLoad, 0}, {F::PeakLoad, 1}, {F::PeakLoad, 2}};
  Written peaksThenLoadOne = loads;
  for (std::size_t k = 0; k < 3; ++k) peaksThenLoadOne.emplace_back(F::Peak, k);
  peaksThenLoadOne.emplace_back(F::Peak, 0);
  const struct {
    const char* what;
    std::vector<std::pair<DesignInput, const char*>> inputs;
    QString error;
    Written written;
  } cases[] = {
      // A field that does not parse stops before any figure is handed over; so does the last
      // one read.
      {"bad load 3", {{DesignInput::Rl3, "O"}}, test::NotANumber("O"), {}},
      {"bad supply impedance", {{DesignInput::SupplyRo, ""}}, test::NotANumber(""), {}},
      // R + Ro = 0 for load 2: section 1 divides by zero after load 1's peak.
      {"load 2 cancels the impedance",
       {{DesignInput::Rl2, "-1"}},
       test::kDivideByZero,
       peaksThenLoadOne},
      // Absurd supplies overflow where the first figure is stored.
      {"Vcc of 1E160",
       {{DesignInput::Vcc, "1E160"}},
       test::kOverflow,
       [&] {
         Written w = loads;
         for (std::size_t k = 0; k < 3; ++k) w.emplace_back(F::Peak, k);
         return w;
       }()},
      // Load 3 of 1E-320 and no impedance: its peak 900 / (4 1E-320) overflows, after the
      // peaks of loads 1 and 2.
      {"tiny load 3",
       {{DesignInput::Rl3, "1E-320"}, {DesignInput::SupplyRo, "0"}},
       test::kOverflow,
       [&] {
         Written w = peaksThenLoadOne;
         w.emplace_back(F::Peak, 1);
         return w;
       }()},
  };
  for (const auto& c : cases) {
    params = TextDesignParams();
    for (const auto& [input, text] : c.inputs) Set(input, text);
    EXPECT_EQ(Compute(), c.error) << c.what;
    if (c.written.empty() && c.error.contains(u'\'')) {
      EXPECT_TRUE(order.empty()) << c.what;
      EXPECT_EQ(Figure(F::MeanLoad, 0), QStringLiteral("xx")) << c.what;
    } else if (!c.written.empty()) {
      EXPECT_EQ(order, c.written) << c.what;
    }
  }
}

}  // namespace
}  // namespace korvane
