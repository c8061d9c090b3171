// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <complex>
#include <numbers>
#include <variant>
#include <vector>

#include "speaker/loadcurve.h"
#include "speaker/thielesmall.h"

namespace korvane {
namespace {

constexpr double kPi = std::numbers::pi;

ThieleSmallModel Driver(Enclosure box = Enclosure::FreeAir) {
  ThieleSmallModel m;
  m.re = 3.2;
  m.leMh = 0;
  m.fs = 26;
  m.qms = 4;
  m.qes = 0.42;
  m.box = box;
  m.vasL = 80;
  m.vbL = 30;
  m.fb = 30;
  return m;
}

double PhaseDeg(std::complex<double> z) {
  return std::arg(z) * 180 / kPi;
}

// The resonances from the driver's mechanics, worked independently of the analogue: in free air
// the motion peaks at fs, where the impedance is Re + Re·Qms/Qes and resistive; a closed box's
// air adds its stiffness, raising the resonance to fs·√(1 + Vas/Vb) with the same peak.
TEST(ThieleSmall, ResonancesAreResistivePeaks) {
  const double peak = 3.2 + 3.2 * 4 / 0.42;
  const std::complex<double> free = ModelImpedance(Driver(), 26);
  EXPECT_NEAR(free.real(), peak, 1e-9 * peak);
  EXPECT_NEAR(PhaseDeg(free), 0, 1e-9);
  const double fc = 26 * std::sqrt(1 + 80.0 / 30);
  const std::complex<double> closed = ModelImpedance(Driver(Enclosure::Closed), fc);
  EXPECT_NEAR(closed.real(), peak, 1e-9 * peak);
  EXPECT_NEAR(PhaseDeg(closed), 0, 1e-9);
  // Below resonance the suspension's stiffness makes the driver inductive, above it capacitive.
  EXPECT_GT(PhaseDeg(ModelImpedance(Driver(), 20)), 0);
  EXPECT_LT(PhaseDeg(ModelImpedance(Driver(), 35)), 0);
  // The voice coil's inductance takes over far above: with Le = 1 mH at 20 kHz, ωLe ≈ 126 Ω.
  ThieleSmallModel withLe = Driver();
  withLe.leMh = 1;
  EXPECT_GT(PhaseDeg(ModelImpedance(withLe, 20000)), 85);
}

// A vented box has two peaks with the dip between them at fb, where the port's air resonates
// with the box's and the cone stands still: there Z is Re + jωLe alone.
TEST(ThieleSmall, VentedBoxDipsAtItsTuning) {
  ThieleSmallModel vented = Driver(Enclosure::Vented);
  vented.leMh = 0.6;
  const std::complex<double> atFb = ModelImpedance(vented, 30);
  EXPECT_NEAR(atFb.real(), 3.2, 1e-9);
  EXPECT_NEAR(atFb.imag(), 2 * kPi * 30 * 0.6e-3, 1e-9);
  const ImpedanceCurve curve = ModelCurve(vented);
  // The lowest |Z| between the two peaks lies at the step nearest fb.
  double lowest = 1e300;
  double lowestHz = 0;
  for (const ImpedancePoint& p : curve.Points()) {
    if (p.hz > 15 && p.hz < 60 && p.ohms < lowest) {
      lowest = p.ohms;
      lowestHz = p.hz;
    }
  }
  EXPECT_LT(std::fabs(std::log2(lowestHz / 30)), 1.0 / 48);
}

TEST(ThieleSmall, CurveRunsInTwentyFourthOctavesFromFiveHertzToTwentyKilohertz) {
  const ImpedanceCurve curve = ModelCurve(Driver());
  const std::vector<ImpedancePoint>& points = curve.Points();
  ASSERT_GT(points.size(), 2U);
  EXPECT_DOUBLE_EQ(points.front().hz, 5);
  EXPECT_DOUBLE_EQ(points.back().hz, 20000);
  EXPECT_NEAR(points[1].hz / points[0].hz, std::exp2(1.0 / 24), 1e-12);
  // 5 Hz · 2^(287/24) ≈ 19.78 kHz is the last step below 20 kHz.
  EXPECT_EQ(points.size(), 289U);
  EXPECT_LT(points[points.size() - 2].hz, 20000);
}

TEST(ThieleSmall, ReadsTheModelsText) {
  const ThieleSmallOrError read = ParseThieleSmall(
      QStringLiteral("Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30"));
  ASSERT_TRUE(std::holds_alternative<ThieleSmallModel>(read));
  ThieleSmallModel expected = Driver(Enclosure::Closed);
  expected.leMh = 0.6;
  expected.fb = 0;
  EXPECT_EQ(std::get<ThieleSmallModel>(read), expected);
  // Any order, any case, blanks around '=', semicolons; Le and the box may be left out.
  const ThieleSmallOrError loose =
      ParseThieleSmall(QStringLiteral("  qes = 0.42; FS=26 re=3.2\tQMS=4 "));
  ASSERT_TRUE(std::holds_alternative<ThieleSmallModel>(loose));
  EXPECT_EQ(std::get<ThieleSmallModel>(loose).box, Enclosure::FreeAir);
  EXPECT_EQ(std::get<ThieleSmallModel>(loose).leMh, 0);
}

TEST(ThieleSmall, RefusesFaultsNamingTheParameter) {
  struct Case {
    const char* text;
    ThieleSmallProblem problem;
    const char* message;
  };
  const std::vector<Case> cases{
      {"", ThieleSmallProblem::Empty, "Thiele-Small パラメータがありません"},
      {"Re=3.2, fs", ThieleSmallProblem::NotAnAssignment, "'fs' は 名前=値 の形ではありません"},
      {"Re=3.2, Rx=1", ThieleSmallProblem::UnknownName,
       "Thiele-Small パラメータ 'Rx' はありません (Re, Le, fs, Qms, Qes, box, Vas, Vb, fb)"},
      {"Re=3.2, re=4", ThieleSmallProblem::Repeated, "Re が 2 度あります"},
      {"Re=3.2, fs=26, Qms=4, Qes=0,42", ThieleSmallProblem::NotAnAssignment,
       "'42' は 名前=値 の形ではありません"},
      {"Re=3.2, fs=26Hz, Qms=4, Qes=0.42", ThieleSmallProblem::NotANumber,
       "fs の値 '26Hz' は数値ではありません"},
      {"Re=3.2, fs=26, Qms=0, Qes=0.42", ThieleSmallProblem::NotPositive,
       "Qms は 0 より大きくなければなりません"},
      {"Re=3.2, Le=-1, fs=26, Qms=4, Qes=0.42", ThieleSmallProblem::NotPositive,
       "Le は 0 以上でなければなりません"},
      {"Re=3.2, fs=26, Qms=4", ThieleSmallProblem::Missing, "Qes がありません"},
      {"Re=3.2, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80", ThieleSmallProblem::Missing,
       "Vb がありません"},
      {"Re=3.2, fs=26, Qms=4, Qes=0.42, box=vented, Vas=80, Vb=30", ThieleSmallProblem::Missing,
       "fb がありません"},
      {"Re=3.2, fs=26, Qms=4, Qes=0.42, box=horn", ThieleSmallProblem::UnknownBox,
       "box の値 'horn' は free, closed, vented のいずれでもありません"},
      {"Re=3.2, fs=26, Qms=4, Qes=0.42, Vb=30", ThieleSmallProblem::NotForThisBox,
       "Vb は box=free では使いません"},
      {"Re=3.2, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30, fb=30",
       ThieleSmallProblem::NotForThisBox, "fb は box=closed では使いません"},
  };
  for (const Case& c : cases) {
    const ThieleSmallOrError read = ParseThieleSmall(QString::fromUtf8(c.text));
    const auto* error = std::get_if<ThieleSmallError>(&read);
    ASSERT_NE(error, nullptr) << c.text;
    EXPECT_EQ(error->problem, c.problem) << c.text;
    EXPECT_EQ(error->Message(), QString::fromUtf8(c.message)) << c.text;
  }
}

// A model's source keeps its text and computes the curve; a file's keeps its points.
TEST(LoadCurveSource, GivesTheCurveOfEitherSource) {
  const LoadCurveSource model =
      LoadCurveSource::FromModel(QStringLiteral("Re=3.2, fs=26, Qms=4, Qes=0.42"));
  const auto curve = CurveOf(model);
  ASSERT_TRUE(std::holds_alternative<ImpedanceCurve>(curve));
  EXPECT_EQ(std::get<ImpedanceCurve>(curve), ModelCurve(Driver()));
  const ImpedanceCurve points({{20, 8, 0}});
  EXPECT_EQ(std::get<ImpedanceCurve>(CurveOf(LoadCurveSource::FromFile("a.zma", points))), points);
  EXPECT_EQ(std::get<ThieleSmallError>(CurveOf(LoadCurveSource::FromModel("Re=1"))).problem,
            ThieleSmallProblem::Missing);
}

}  // namespace
}  // namespace korvane
