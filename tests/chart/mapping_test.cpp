// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>

#include "core/real.h"
#include "tests/chart/chartfixture.h"

namespace korvane {
namespace {

using Mapping = ChartFixture;

TEST_F(Mapping, TruncatesTowardZeroAtTheDefaultScale) {
  // sx = 290 / 50 = 5.8 and sy = 250 / 50 = 5.
  const struct {
    double volts;
    int column;
  } columns[] = {{0, 15}, {10, 73}, {9, 67}, {-1, 9} /* 9.2 */, {50, 305}};
  for (const auto& c : columns) EXPECT_EQ(ScreenX(state, c.volts), c.column) << c.volts;
  const struct {
    double amperes;
    int row;
  } rows[] = {{0, 250}, {10, 200}, {-1, 255}, {50, 0}};
  for (const auto& r : rows) EXPECT_EQ(ScreenY(state, r.amperes), r.row) << r.amperes;
}

TEST_F(Mapping, ExactPositionsBeforeTruncation) {
  // 5.8 V and 5 A per pixel from (15, 250): 9 V is column 67.2, -1 V column 9.2, -2.6 V column
  // -0.08 (pixel 0: truncated toward zero), 0.5 A row 247.5, -1 A row 255.
  const struct {
    double volts, amperes;
    double x, y;
    QPoint pixel;
  } points[] = {
      {9, 10, 67.2, 200, {67, 200}},
      {-1, 0.5, 9.2, 247.5, {9, 247}},
      {-2.6, -1, -0.08, 255, {0, 255}},
  };
  for (const auto& p : points) {
    EXPECT_NEAR(ScreenXF(state, p.volts), p.x, 1e-12) << p.volts;
    EXPECT_NEAR(ScreenYF(state, p.amperes), p.y, 1e-12) << p.amperes;
    const ScreenPoint point = MapPoint(state, p.volts, p.amperes);
    EXPECT_EQ(point.pixel, p.pixel) << p.volts;
    EXPECT_EQ(point.exact, QPointF(ScreenXF(state, p.volts), ScreenYF(state, p.amperes)));
  }
  // Far off, the exact position saturates where the pixel does, keeping a line's direction.
  EXPECT_EQ(ScreenXF(state, 1e300), INT_MAX);
  EXPECT_EQ(ScreenYF(state, 1e300), INT_MIN);
}

TEST_F(Mapping, CursorReadsWholeValuesOnTheGrid) {
  // (73 - 15) * 50 / 290 = 10 exactly, multiplying first; (265 - 200 - 15) * 50 / 250 = 10.
  EXPECT_EQ(CursorVolts(state, 73), 10);
  EXPECT_EQ(CursorAmperes(state, 200), 10);
  EXPECT_EQ(CursorVolts(state, 0), -50.0 * 15 / 290);  // left of the axis reads negative
  EXPECT_EQ(CursorAmperes(state, 264), -50.0 * 14 / 250);
  for (int x : {15, 73, 131, 247, 300}) EXPECT_EQ(ScreenX(state, CursorVolts(state, x)), x);
}

TEST_F(Mapping, BeforeAnyRedrawTheCursorReadsZero) {
  state.rect = {};
  state.vceFullScale = 0;
  state.icFullScale = 0;
  EXPECT_EQ(CursorVolts(state, 120), 0);
  EXPECT_EQ(CursorAmperes(state, 30), 0);
}

TEST_F(Mapping, ZeroFullScaleDividesByZero) {
  state.vceFullScale = 0;
  EXPECT_EQ(ErrorOf([&] { ScreenX(state, 1); }), kDivideByZero);
  state.icFullScale = 1e-310;  // 250 / 1e-310 is past the double range
  EXPECT_EQ(ErrorOf([&] { ScreenY(state, 1); }), kOverflow);
}

TEST_F(Mapping, FarValuesSaturateInsteadOfWrapping) {
  EXPECT_EQ(ScreenX(state, 1e300), INT_MAX);
  EXPECT_EQ(ScreenX(state, -1e300), INT_MIN);
  EXPECT_EQ(ScreenY(state, -1e300), INT_MAX);
}

TEST(CheckedArithmetic, RaisesAtTheFailingOperation) {
  const auto error = [](const std::function<void()>& operation) {
    return test::ErrorOf(operation);
  };
  EXPECT_EQ(error([] { Real(1) / 0.0; }), kDivideByZero);
  EXPECT_EQ(error([] { Real(-0.5) / 0.0; }), kDivideByZero);
  EXPECT_EQ(error([] { Real(0) / 0.0; }), kInvalid);
  EXPECT_EQ(error([] { Sqrt(Real(-1)); }), kInvalid);
  EXPECT_EQ(error([] { (Real(1e308) * 10).ToDouble(); }), kOverflow);
  // Intermediates are wider than a double: only storing the result overflows.
  EXPECT_EQ((Real(1e308) * 10 / 100).ToDouble(), 1e307);
}

}  // namespace
}  // namespace korvane
