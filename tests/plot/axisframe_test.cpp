// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/axisframe.h"

#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

#include "canvas/colors.h"

namespace korvane {
namespace {

TEST(NiceCeiling, TheNextStepAtOrAbove) {
  const struct {
    double value;
    double top;
  } tops[] = {
      {5.75, 6},
      {6, 6},
      {0.0131, 0.015},
      {81, 100},
      {1000, 1000},
      {0, 1},
      {-3, 1},
      {std::numeric_limits<double>::infinity(), 1},
      {std::numeric_limits<double>::quiet_NaN(), 1},
  };
  for (const auto& t : tops) EXPECT_EQ(NiceCeiling(t.value), t.top) << t.value;
}

// A log axis of 1 to 100 V along the bottom, 0 to 6 A on the left and 0 to 50 Ω on the right.
// The grid goes under the curve drawn before and the frame over it, on the plot's outermost
// pixels; only the left axis draws grid lines; labels sit under and beside the plot.
TEST(AxisFrame, GridUnderTheCurvesAndFrameOverThem) {
  PlotScene scene = EmptyScene(QSizeF(300, 150), QFont());
  scene.plot = QRectF(40.5, 10, 200, 100);
  const auto x = AxisMapping::Make(AxisScale::Log, 1, 100, 40.5, 240.5);
  const auto y = AxisMapping::Make(AxisScale::Linear, 0, 6, 110, 10);
  const auto right = AxisMapping::Make(AxisScale::Linear, 0, 50, 110, 10);
  ASSERT_TRUE(x && y && right);
  QPainterPath curve(QPointF(50, 50));
  curve.lineTo(200, 60);
  scene.strokes.push_back({curve, PlotPen(colors::kGreen, 2)});

  const QFontMetricsF metrics(scene.font);
  AxisFrame frame(scene, metrics);
  frame.XAxis(*x, 10);
  frame.YAxis(*y, 7, true, 30);
  frame.YAxis(*right, 7, false, 30);
  frame.Finish();

  ASSERT_EQ(scene.strokes.size(), 4U);
  const PlotStroke& minor = scene.strokes[0];
  const PlotStroke& major = scene.strokes[1];
  EXPECT_EQ(minor.brush.color(), QColor(235, 235, 235));
  EXPECT_EQ(major.brush.color(), kGridMajor);
  EXPECT_TRUE(minor.clipped && major.clipped);
  EXPECT_EQ(scene.strokes[2].pen.color(), colors::kGreen);
  const PlotStroke& border = scene.strokes[3];
  EXPECT_EQ(border.brush.color(), colors::kBlack);
  EXPECT_FALSE(border.clipped);
  EXPECT_FALSE(border.antialiased);
  EXPECT_EQ(border.path.boundingRect(), QRectF(40, 10, 201, 101));

  // 3 V is a minor line, 1 A a major one (at 110 − 100/6 px); 10 Ω, at 90 px, has none.
  EXPECT_TRUE(minor.path.contains(QPointF(88.5, 50)));  // 40.5 + 100·log10 3 = 88.2
  EXPECT_TRUE(major.path.contains(QPointF(95, 93.5)));
  EXPECT_FALSE(major.path.contains(QPointF(95, 90.5)));
  EXPECT_FALSE(minor.path.contains(QPointF(95, 90.5)));

  QStringList under, left, beside;
  for (const PlotLabel& label : scene.labels) {
    if (label.box.top() == scene.plot.bottom() + 3) under << label.text;
    if (label.box.right() == scene.plot.left() - 4) left << label.text;
    if (label.box.left() == scene.plot.right() + 4) beside << label.text;
  }
  EXPECT_EQ(under, QStringList({"1", "2", "5", "10", "20", "50", "100"}));
  EXPECT_EQ(left, QStringList({"0", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(beside, QStringList({"0", "10", "20", "30", "40", "50"}));
}

}  // namespace
}  // namespace korvane
