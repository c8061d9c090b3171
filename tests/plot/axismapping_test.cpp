// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/axismapping.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"

namespace korvane {
namespace {

QStringList Labels(const std::vector<AxisTick>& ticks) {
  QStringList labels;
  for (const AxisTick& t : ticks) {
    if (t.labelled) labels << FormatNumber(t.value);
  }
  return labels;
}

TEST(AxisMapping, LinearMapsBothWays) {
  // 0..60 V onto pixels 40..340: 5 px per volt. A rising vertical axis: 0..50 A onto 250..15.
  const auto x = AxisMapping::Make(AxisScale::Linear, 0, 60, 40, 340);
  const auto y = AxisMapping::Make(AxisScale::Linear, 0, 50, 250, 15);
  ASSERT_TRUE(x && y);
  EXPECT_DOUBLE_EQ(*x->ToPixel(0), 40);
  EXPECT_DOUBLE_EQ(*x->ToPixel(30), 190);
  EXPECT_DOUBLE_EQ(*x->ToPixel(-6), 10);   // not clamped
  EXPECT_DOUBLE_EQ(*y->ToPixel(10), 203);  // 250 − 10 · 4.7
  for (double v : {0.0, 0.1, 17.3, 60.0}) EXPECT_NEAR(x->ToValue(*x->ToPixel(v)), v, 1e-12);
  EXPECT_NEAR(y->ToValue(132.5), 25, 1e-12);
}

TEST(AxisMapping, LogMapsDecadesToEqualLengths) {
  // 0.1..100 onto 0..300: 100 px per decade.
  const auto x = AxisMapping::Make(AxisScale::Log, 0.1, 100, 0, 300);
  ASSERT_TRUE(x);
  EXPECT_NEAR(*x->ToPixel(0.1), 0, 1e-12);
  EXPECT_NEAR(*x->ToPixel(1), 100, 1e-12);
  EXPECT_NEAR(*x->ToPixel(10), 200, 1e-12);
  EXPECT_NEAR(*x->ToPixel(2), 100 + 100 * std::log10(2.0), 1e-12);  // 130.103 px
  EXPECT_NEAR(*x->ToPixel(1000), 400, 1e-12);
  EXPECT_FALSE(x->ToPixel(0));
  EXPECT_FALSE(x->ToPixel(-3));
  for (double v : {0.1, 0.37, 5.0, 100.0}) EXPECT_NEAR(x->ToValue(*x->ToPixel(v)) / v, 1, 1e-14);
}

TEST(AxisMapping, RangesThatCannotBeMapped) {
  EXPECT_FALSE(AxisMapping::Make(AxisScale::Linear, 5, 5, 0, 100));
  EXPECT_FALSE(AxisMapping::Make(AxisScale::Linear, 6, 5, 0, 100));
  EXPECT_FALSE(AxisMapping::Make(AxisScale::Linear, 0, 10, 50, 50));
  EXPECT_FALSE(AxisMapping::Make(AxisScale::Linear, -1e308, 1e308, 0, 100));  // width overflows
  EXPECT_FALSE(AxisMapping::Make(AxisScale::Linear, 0, NAN, 0, 100));
  EXPECT_FALSE(AxisMapping::Make(AxisScale::Log, 0, 10, 0, 100));
  EXPECT_FALSE(AxisMapping::Make(AxisScale::Log, -1, 10, 0, 100));
}

TEST(AxisMapping, LinearTicksStepByOneTwoFive) {
  const struct {
    double lo, hi;
    int maxLabels;
    const char* labels;
  } rows[] = {
      {0, 60, 7, "0 10 20 30 40 50 60"},
      {0, 60, 6, "0 20 40 60"},
      {0, 1, 11,
       "0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1"},  // each the nearest double to its decimal
      {0, 0.3, 4, "0 0.1 0.2 0.3"},
      {-7, 12, 5, "-5 0 5 10"},
      {0, 2.5, 3, "0 1 2"},
  };
  for (const auto& r : rows) {
    const auto x = AxisMapping::Make(AxisScale::Linear, r.lo, r.hi, 0, 100);
    EXPECT_EQ(Labels(x->Ticks(r.maxLabels)).join(u' '), QString::fromLatin1(r.labels)) << r.hi;
  }
  // Tick values are exact decimals, not sums of a rounded step: 0.3 is the literal 0.3.
  const auto x = AxisMapping::Make(AxisScale::Linear, 0, 1, 0, 100);
  EXPECT_EQ(x->Ticks(11)[3].value, 0.3);
}

TEST(AxisMapping, LogTicksAtOneTwoFiveOfEachDecade) {
  const auto x = AxisMapping::Make(AxisScale::Log, 0.1, 100, 0, 300);
  const std::vector<AxisTick> ticks = x->Ticks(12);
  // 1..9 of each of three decades, and 100: 28 marks, four of them powers of ten.
  EXPECT_EQ(ticks.size(), 28u);
  EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const AxisTick& t) { return t.decade; }),
            4);
  EXPECT_EQ(Labels(ticks).join(u' '), QStringLiteral("0.1 0.2 0.5 1 2 5 10 20 50 100"));
  EXPECT_EQ(ticks[1].value, 0.2);
  // Too little room for 1-2-5: the powers of ten only.
  EXPECT_EQ(Labels(x->Ticks(4)).join(u' '), QStringLiteral("0.1 1 10 100"));
  // Many decades: every other power, counted from 10^0.
  const auto wide = AxisMapping::Make(AxisScale::Log, 1e-3, 1e5, 0, 300);
  EXPECT_EQ(Labels(wide->Ticks(5)).join(u' '), QStringLiteral("0.01 1 100 10000"));
  // A range inside one decade still has its marks.
  const auto narrow = AxisMapping::Make(AxisScale::Log, 2.5, 7, 0, 300);
  EXPECT_EQ(Labels(narrow->Ticks(10)).join(u' '), QStringLiteral("5"));
  EXPECT_EQ(narrow->Ticks(10).size(), 5u);  // 3 4 5 6 7
}

TEST(AxisMapping, DecadesAroundARange) {
  const struct {
    double lo, hi, from, to;
  } rows[] = {
      {0.3, 62, 0.1, 100},      {1, 10, 1, 10},
      {1e-3, 1e-3, 1e-3, 1e-2},  // at least one decade
      {0.001, 2e5, 0.001, 1e6}, {99.99, 100.01, 10, 1000},
  };
  for (const auto& r : rows) {
    const auto [from, to] = DecadesAround(r.lo, r.hi);
    EXPECT_EQ(from, r.from) << r.lo;
    EXPECT_EQ(to, r.to) << r.hi;
  }
}

}  // namespace
}  // namespace korvane
