// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/polylinebuilder.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace korvane {
namespace {

// A polyline keeps the direction of a segment that runs far off the plot, and a point without a
// pixel splits it.
TEST(PolylineBuilder, CutsFarSegmentsAndBreaksAtMissingPoints) {
  PolylineBuilder line(QRectF(0, 0, 100, 100));  // the guard box: -100 to 200 each way
  line.Add(QPointF(50, 50));
  line.Add(QPointF(50 + 1e9, 50 + 2e9));  // leaves through the bottom, y = 200, at x = 125
  line.Add(std::nullopt);
  line.Add(QPointF(10, 10));
  line.Add(QPointF(20, 30));
  const QPainterPath path = line.Take();
  ASSERT_EQ(path.elementCount(), 4);
  EXPECT_TRUE(path.elementAt(0).isMoveTo());
  EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(50, 50));
  EXPECT_NEAR(path.elementAt(1).x, 125, 1e-6);
  EXPECT_NEAR(path.elementAt(1).y, 200, 1e-6);
  EXPECT_TRUE(path.elementAt(2).isMoveTo());
  EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(10, 10));
  EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(20, 30));
}

// Points within half a pixel of the last one drawn are passed over, but a piece still ends at its
// own last point.
TEST(PolylineBuilder, PassesOverPointsLessThanHalfAPixelApart) {
  PolylineBuilder line(QRectF(0, 0, 100, 100));
  for (int k = 0; k <= 10; ++k) line.Add(QPointF(10 + 0.1 * k, 10));  // 1 px in tenths
  line.Add(QPointF(20, 10));
  const QPainterPath path = line.Take();
  ASSERT_EQ(path.elementCount(), 4);  // 10, 10.5 or so, 11, 20
  EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 10));
  EXPECT_GE(path.elementAt(1).x - 10, 0.5);
  EXPECT_NEAR(path.elementAt(2).x, 11, 1e-12);
  EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(20, 10));
}

}  // namespace
}  // namespace korvane
