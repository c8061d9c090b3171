// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/soa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/analysisfigures.h"
#include "analysis/cyclesearch.h"
#include "analysis/loadanalysis.h"
#include "tests/analysis/analysisfixture.h"

namespace korvane {
namespace {

using testing_support::kPi;
using testing_support::Relative;
using testing_support::StageInputs;

TEST(SecondBreakdownLine, RunsThroughItsTwoPoints) {
  const SecondBreakdownLine line{40, 3, 100, 0.6};
  EXPECT_DOUBLE_EQ(line.CurrentAt(40), 3);
  EXPECT_DOUBLE_EQ(line.CurrentAt(100), 0.6);
  // n = ln(3 / 0.6) / ln(100 / 40) = ln 5 / ln 2.5 = 1.756471.
  EXPECT_NEAR(line.Exponent(), 1.7564708, 1e-7);
  // Straight on log-log axes: at the geometric mean of the voltages, the geometric mean current
  // √(3·0.6) = 1.341641; beyond the points it carries on: at 200 V, 0.6 · 2^-n.
  EXPECT_NEAR(line.CurrentAt(std::sqrt(40.0 * 100)), std::sqrt(1.8), 1e-14);
  EXPECT_NEAR(line.CurrentAt(200), 0.6 * std::pow(2, -line.Exponent()), 1e-15);
  // The points in either order give the same line.
  const SecondBreakdownLine swapped{100, 0.6, 40, 3};
  EXPECT_DOUBLE_EQ(swapped.Exponent(), line.Exponent());
  EXPECT_NEAR(swapped.CurrentAt(70), line.CurrentAt(70), 1e-15);
}

TEST(SecondBreakdownLine, DeratingFollowsTheCaseTemperature) {
  EXPECT_DOUBLE_EQ(SecondBreakdownFactor(0.5, 85), 0.7);  // 1 − 0.005 · 60
  EXPECT_DOUBLE_EQ(SecondBreakdownFactor(0.5, 25), 1);
  EXPECT_DOUBLE_EQ(SecondBreakdownFactor(0.5, -10), 1);  // no bonus below 25 °C
  EXPECT_DOUBLE_EQ(SecondBreakdownFactor(0, 300), 1);
  EXPECT_DOUBLE_EQ(SecondBreakdownFactor(1, 200), 0);  // 1 − 1.75: nothing left, not negative
}

struct PieceRow {
  SoaLimit limit;
  double from, to;
};

TEST(SoaBoundary, PiecesMeetAtTheirCorners) {
  // IcMax 10 A meets Pc 100 W at 10 V; the second-breakdown line through (40 V, 2.5 A) and
  // (100 V, 0.5 A) leaves the hyperbola at 40 V (2.5 · 40 = 100) and runs on to Vceo 150 V.
  const SoaBoundary steep(10, 100, 150, SecondBreakdownLine{40, 2.5, 100, 0.5}, 1);
  // A line shallower than the hyperbola, 8 / √V (through (1, 8) and (100, 0.8)): below IcMax
  // from 0.64 V (8/√V = 10), below Pc / V up to 156.25 V (√V = 100/8), then the hyperbola.
  const SoaBoundary shallow(10, 100, 200, SecondBreakdownLine{1, 8, 100, 0.8}, 1);
  const struct {
    const SoaBoundary* boundary;
    std::vector<PieceRow> pieces;
  } rows[] = {
      {&steep,
       {{SoaLimit::IcMax, 0, 10},
        {SoaLimit::Dissipation, 10, 40},
        {SoaLimit::SecondBreakdown, 40, 150}}},
      {&shallow,
       {{SoaLimit::IcMax, 0, 0.64},
        {SoaLimit::SecondBreakdown, 0.64, 156.25},
        {SoaLimit::Dissipation, 156.25, 200}}},
  };
  for (const auto& row : rows) {
    const std::vector<BoundaryPiece> pieces = row.boundary->Pieces();
    ASSERT_EQ(pieces.size(), row.pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      EXPECT_EQ(pieces[k].limit, row.pieces[k].limit) << k;
      EXPECT_NEAR(pieces[k].vceFrom, row.pieces[k].from, 1e-12 * row.pieces[k].to) << k;
      EXPECT_NEAR(pieces[k].vceTo, row.pieces[k].to, 1e-12 * row.pieces[k].to) << k;
    }
  }
  // Without a line: IcMax then the hyperbola to Vceo.
  const SoaBoundary plain(10, 100, 150, std::nullopt, 1);
  ASSERT_EQ(plain.Pieces().size(), 2u);
  EXPECT_DOUBLE_EQ(plain.Pieces()[1].vceFrom, 10);
}

TEST(SoaBoundary, AllowedCurrentIsTheLowestLimit) {
  const SoaBoundary b(10, 100, 150, SecondBreakdownLine{40, 2.5, 100, 0.5}, 0.8);
  const struct {
    double vce, allowed;
  } rows[] = {
      {0, 10},     // only IcMax at no voltage
      {5, 10},     // IcMax
      {20, 5},     // 100 W / 20 V
      {40, 2.0},   // the line derated to 0.8 · 2.5 is below 100 / 40
      {100, 0.4},  // 0.8 · 0.5
      {150, 0.8 * 2.5 * std::pow(150.0 / 40, -std::log(5) / std::log(2.5))},
      {150.001, 0},  // above Vceo
  };
  for (const auto& r : rows) EXPECT_NEAR(b.AllowedIc(r.vce), r.allowed, 1e-14) << r.vce;
  EXPECT_DOUBLE_EQ(b.MarginAt(20, 2.5), 2);  // 5 A allowed at 20 V
  EXPECT_EQ(b.MarginAt(20, 0), INFINITY);
  // A derated dissipation at or below zero allows nothing; the boundary has no pieces.
  const SoaBoundary none(10, -19.2, 150, std::nullopt, 1);
  EXPECT_EQ(none.AllowedIc(20), 0);
  EXPECT_TRUE(none.Pieces().empty());
  EXPECT_TRUE(none.Outline(1, 8).empty());
}

TEST(SoaBoundary, OutlineFollowsTheBoundaryAndDropsAtVceo) {
  const SoaBoundary b(10, 100, 150, SecondBreakdownLine{40, 2.5, 100, 0.5}, 1);
  const std::vector<VceIc> outline = b.Outline(1, 16);
  ASSERT_GE(outline.size(), 4u);
  EXPECT_DOUBLE_EQ(outline.front().vce, 1);
  EXPECT_DOUBLE_EQ(outline.front().ic, 10);
  EXPECT_DOUBLE_EQ(outline.back().vce, 150);
  EXPECT_EQ(outline.back().ic, 0);
  for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
    EXPECT_LT(outline[k].vce, outline[k + 1].vce + (k + 2 == outline.size() ? 1e-9 : 0));
    EXPECT_LT(Relative(outline[k].ic, b.AllowedIc(outline[k].vce)), 1e-12) << outline[k].vce;
  }
  // Both corners are points of the outline.
  for (double corner : {10.0, 40.0}) {
    EXPECT_TRUE(std::any_of(outline.begin(), outline.end(), [&](const VceIc& p) {
      return std::fabs(p.vce - corner) < 1e-12;
    })) << corner;
  }
}

// Verdicts on a stage of 40 V into 8 Ω, Ro 0, Vsat 0, N 1, worked by hand: at amplitude Vp and
// angle u the device has Vce = 40 − x, Ic = x / 8 with x = Vp·sin u (φ = 0).
class Verdict : public ::testing::Test {
 protected:
  SoaVerdict Judge(double icMax, double pc, double vceo, std::optional<SecondBreakdownLine> sb,
                   double phaseDeg = 0) {
    const OutputStage stage(StageFor(StageInputs(40, 0, 0), 8, phaseDeg, Conditions::Peak));
    return Verdict::JudgeAll(stage, SoaBoundary(icMax, pc, vceo, sb, 1));
  }

 public:
  // Every amplitude up to Vp,max, no overdrive.
  static SoaVerdict JudgeAll(const OutputStage& stage, const SoaBoundary& boundary) {
    const DriveRange range{stage.VpMax(), stage.VpMax()};
    return JudgeTrajectory(stage, range, boundary,
                           StressesOverDrive(stage, range, boundary.SecondBreakdown()));
  }
};

TEST_F(Verdict, SafeWithTheSmallestMargin) {
  // Ppk = 40² / 32 = 50 W at x = 20; Ipk = 5 A. Pc 100 W, IcMax 20 A: margins 2 and 4.
  const SoaVerdict v = Judge(20, 100, 200, std::nullopt);
  EXPECT_TRUE(v.safe);
  EXPECT_EQ(v.worstLimit, SoaLimit::Dissipation);
  EXPECT_NEAR(v.margin, 2, 1e-13);
  // Where a smooth maximum lies is known to about the square root of its value's precision.
  EXPECT_NEAR(v.worstPoint.vce, 20, 1e-7);
  EXPECT_NEAR(v.worstPoint.ic, 2.5, 1e-8);
  // 45°, Pc 200 W: Ppk = 1600·2√2 / 32 = 141.42 W (Howard), margin √2.
  const SoaVerdict reactive = Judge(1e3, 200, 1e3, std::nullopt, 45);
  EXPECT_TRUE(reactive.safe);
  EXPECT_LT(Relative(reactive.margin, std::sqrt(2.0)), 1e-12);
}

TEST_F(Verdict, WhereTheTrajectoryFirstLeaves) {
  const struct {
    const char* what;
    double icMax, pc, vceo;
    std::optional<SecondBreakdownLine> sb;
    double phaseDeg;
    SoaLimit limit;
    double leaveVp, leaveVce, leaveIc, excessPercent;
  } rows[] = {
      // Pc 25 W: below x = 20 the peak is Vp(40 − Vp)/8 at u = π/2, which reaches 25 W at
      // Vp = 20 − √200 = 5.857864; full swing peaks at 50 W, 100 % over.
      {"dissipation", 1e3, 25, 1e3, std::nullopt, 0, SoaLimit::Dissipation, 20 - std::sqrt(200.0),
       20 + std::sqrt(200.0), (20 - std::sqrt(200.0)) / 8, 100},
      // IcMax 2 A: reached at Vp = 16 V, the point (24 V, 2 A); 5 A at full swing is 150 % over.
      {"IcMax", 2, 1e3, 1e3, std::nullopt, 0, SoaLimit::IcMax, 16, 24, 2, 150},
      // Second breakdown 1024 / V² (through (16, 4) and (32, 1)): allowed/actual is
      // 8192 / ((40 − x)²·x), 1 first at x = 8, the point (32 V, 1 A); at full swing the largest
      // (40 − x)²·x is at x = 40/3, 256000/27, so 256000 / (27·8192) − 1 = 15.7407 % over.
      {"second breakdown", 1e3, 1e3, 1e3, SecondBreakdownLine{16, 4, 32, 1}, 0,
       SoaLimit::SecondBreakdown, 8, 32, 1, (256000.0 / (27 * 8192) - 1) * 100},
      // Vceo 50 V at 60°: the conducting device reaches 40 + Vp·sin 60° as its current falls to
      // zero, 50 V at Vp = 10 / sin 60° = 11.547005; 40 + 40 sin 60° = 74.641016 at full swing.
      // The point is where the current has all but fallen to zero.
      {"Vceo", 1e3, 1e3, 50, std::nullopt, 60, SoaLimit::Vceo, 10 / std::sin(kPi / 3), 50, 0,
       (40 + 40 * std::sin(kPi / 3)) / 50 * 100 - 100},
      // Pc 25 W and IcMax 2 A together: the dissipation limit comes first (5.86 V < 16 V).
      {"first of two", 2, 25, 1e3, std::nullopt, 0, SoaLimit::Dissipation, 20 - std::sqrt(200.0),
       20 + std::sqrt(200.0), (20 - std::sqrt(200.0)) / 8, 100},
      // IcMax 1 A, reached at Vp = 8 V, (32 V, 1 A), 400 % over at full swing; Pc 45 W only at
      // Vp = 20 − √40 = 13.68 V, so IcMax comes first though the dissipation is crossed too.
      {"first of two, the other later", 1, 45, 1e3, std::nullopt, 0, SoaLimit::IcMax, 8, 32, 1,
       400},
      // A derated dissipation at or below zero: the trajectory is outside from the start.
      {"nothing allowed", 1e3, -5, 1e3, std::nullopt, 0, SoaLimit::Dissipation, 0, 40, 0, INFINITY},
  };
  for (const auto& r : rows) {
    const SoaVerdict v = Judge(r.icMax, r.pc, r.vceo, r.sb, r.phaseDeg);
    EXPECT_FALSE(v.safe) << r.what;
    EXPECT_EQ(v.firstLimit, r.limit) << r.what;
    EXPECT_NEAR(v.leaveVp, r.leaveVp, 1e-9) << r.what;
    EXPECT_NEAR(v.leavePoint.vce, r.leaveVce, 1e-9) << r.what;
    EXPECT_NEAR(v.leavePoint.ic, r.leaveIc, 1e-9) << r.what;
    if (std::isinf(r.excessPercent)) {
      EXPECT_EQ(v.excessPercent, INFINITY) << r.what;
    } else {
      EXPECT_NEAR(v.excessPercent, r.excessPercent, 1e-9) << r.what;
    }
  }
}

// Allowed over actual current at the worst point of the trajectory of amplitude vp, for one limit,
// and that point.
double WorstRatio(const OutputStage& stage, const SoaBoundary& boundary, SoaLimit limit, double vp,
                  VceIc* point) {
  const DriveRange range{stage.VpMax(), stage.VpMax()};
  const double n = boundary.SecondBreakdown() ? boundary.SecondBreakdown()->Exponent() : 1;
  const PointScore score = [&](const VceIc& d) {
    if (!(d.ic > 0)) return -std::numeric_limits<double>::infinity();
    switch (limit) {
      case SoaLimit::IcMax:
        return d.ic;
      case SoaLimit::Dissipation:
        return d.vce * d.ic;
      default:
        return n * std::log(d.vce) + std::log(d.ic);
    }
  };
  const DriveExtremum worst = MaxAtLevel(stage, range, score, vp);
  *point = worst.point;
  return boundary.LimitCurrent(limit, worst.point.vce) / worst.point.ic;
}

TEST(FirstLeaving, SameAmplitudeAsAPlainBisection) {
  // Each design crosses one limit only; the amplitude where it first does, bisected here to 1e-13
  // relative on the limit's own ratio, and the point shown for it to four digits.
  const struct {
    const char* what;
    double supplyRo, vsat, devices, load, phaseDeg;
    SoaLimit limit;
    double icMax, pc;
    std::optional<SecondBreakdownLine> sb;
    double sbFactor;
  } rows[] = {
      {"dissipation, resistive", 0, 0, 1, 8, 0, SoaLimit::Dissipation, 1e6, 30, {}, 1},
      {"dissipation, 60°", 0.3, 2, 2, 4, 60, SoaLimit::Dissipation, 1e6, 60, {}, 1},
      {"dissipation, 85°", 0.1, 1, 3, 2, 85, SoaLimit::Dissipation, 1e6, 30, {}, 1},
      {"dissipation, −50°", 0.2, 0.5, 1, 6, -50, SoaLimit::Dissipation, 1e6, 45, {}, 1},
      {"IcMax", 0.5, 1, 2, 4, 30, SoaLimit::IcMax, 3, 1e6, {}, 1},
      // Left at 10 A · 1e-290 Ω = 1e-289 V, a thousand halvings below full swing.
      {"IcMax, tiny load", 0, 0, 1, 1e-290, 45, SoaLimit::IcMax, 10, 1e6, {}, 1},
      // n = 0.5, 3 and ln 40 / ln 2 = 5.32.
      {"shallow line", 0, 0, 1, 8, 20, SoaLimit::SecondBreakdown, 1e6, 1e6,
       SecondBreakdownLine{10, 5, 1000, 0.5}, 1},
      {"steep line", 0.2, 1, 2, 4, 45, SoaLimit::SecondBreakdown, 1e6, 1e6,
       SecondBreakdownLine{20, 5, 40, 0.625}, 0.8},
      {"steeper line, derated", 0.1, 2, 1, 8, -70, SoaLimit::SecondBreakdown, 1e6, 1e6,
       SecondBreakdownLine{15, 8, 30, 0.2}, 0.7},
      {"line crossed just short of full swing", 0, 0, 1, 8, 0, SoaLimit::SecondBreakdown, 1e6, 1e6,
       SecondBreakdownLine{20, 2.3, 40, 0.575}, 1},
  };
  for (const auto& r : rows) {
    const OutputStage stage(StageFor(StageInputs(40, r.supplyRo, r.vsat, r.devices), r.load,
                                     r.phaseDeg, Conditions::Peak));
    const SoaBoundary boundary(r.icMax, r.pc, 1e6, r.sb, r.sbFactor);
    VceIc expected;
    ASSERT_LT(WorstRatio(stage, boundary, r.limit, stage.VpMax(), &expected), 1) << r.what;
    double inside = 0;
    double outside = stage.VpMax();
    while (outside - inside > outside * 1e-13) {
      const double mid = (inside + outside) / 2;
      (WorstRatio(stage, boundary, r.limit, mid, &expected) < 1 ? outside : inside) = mid;
    }
    WorstRatio(stage, boundary, r.limit, outside, &expected);

    const SoaVerdict v = Verdict::JudgeAll(stage, boundary);
    EXPECT_EQ(v.firstLimit, r.limit) << r.what;
    // Never inside the area (but for rounding: the search takes the second-breakdown ratio in
    // logarithms), and within the search's 1e-10 of where it is first left.
    EXPECT_GE(v.leaveVp, inside * (1 - 1e-13)) << r.what;
    EXPECT_LE(v.leaveVp, outside * (1 + 1e-10)) << r.what;
    EXPECT_EQ(RoundSignificant(v.leavePoint.vce, 4), RoundSignificant(expected.vce, 4)) << r.what;
    EXPECT_EQ(RoundSignificant(v.leavePoint.ic, 4), RoundSignificant(expected.ic, 4)) << r.what;
  }
}

}  // namespace
}  // namespace korvane
