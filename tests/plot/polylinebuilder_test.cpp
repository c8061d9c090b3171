// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/polylinebuilder.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "plot/clip.h"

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

// A segment comes out of the builder to the last bit as ClipSegment cuts it to the guard box,
// whether it needs the cutting or not: right on an edge, a rounding step inside or outside it,
// across the box or past it.
TEST(PolylineBuilder, DrawsEachSegmentAsClipSegmentCutsIt) {
  const QRectF plot(10, 20, 100, 50);
  const QRectF guard(-90, -30, 300, 150);  // a plot's size around it each way: to 210 and 120
  const double inf = std::numeric_limits<double>::infinity();
  const auto out = [&](double v) { return std::nextafter(v, v > 50 ? inf : -inf); };
  const auto in = [&](double v) { return std::nextafter(v, v > 50 ? -inf : inf); };
  const QPointF mid(50, 50);
  const struct {
    const char* what;
    QPointF from;
    QPointF to;
  } cases[] = {
      {"inside", mid, {60, 70}},
      {"to the right edge", mid, {210, 60}},
      {"to the left edge", mid, {-90, 60}},
      {"to the bottom edge", mid, {60, 120}},
      {"to the top edge", mid, {60, -30}},
      {"to a corner", mid, {210, 120}},
      {"along the right edge", {210, -30}, {210, 120}},
      {"just inside the right edge", mid, {in(210), 60}},
      {"just inside the top edge", mid, {60, in(-30)}},
      {"just outside the right edge", mid, {out(210), 60}},
      {"just outside the left edge", mid, {out(-90), 60}},
      {"just outside the bottom edge", mid, {60, out(120)}},
      {"just outside the top edge", mid, {60, out(-30)}},
      {"from just outside", {out(210), 60}, mid},
      {"entering", {300, 61}, mid},
      {"across", {-200, 61}, {300, 63}},
      {"past it", {-200, -200}, {-150, -201}},
  };
  for (const auto& c : cases) {
    PolylineBuilder line(plot);
    line.Add(c.from);
    line.Add(c.to);
    const QPainterPath path = line.Take();
    const std::optional<QLineF> cut = ClipSegment(QLineF(c.from, c.to), guard);
    if (!cut) {
      EXPECT_EQ(path.elementCount(), 0) << c.what;
      continue;
    }
    ASSERT_EQ(path.elementCount(), 2) << c.what;
    EXPECT_TRUE(path.elementAt(0).isMoveTo()) << c.what;
    EXPECT_EQ(path.elementAt(0).x, cut->x1()) << c.what;
    EXPECT_EQ(path.elementAt(0).y, cut->y1()) << c.what;
    EXPECT_EQ(path.elementAt(1).x, cut->x2()) << c.what;
    EXPECT_EQ(path.elementAt(1).y, cut->y2()) << c.what;
  }
}

// A point that repeats the last one drawn, once the points waiting for it are drawn, adds no
// line of no length, and a piece that is only its start gives way to the next piece's.
TEST(PolylineBuilder, AddsNoLineOfNoLength) {
  PolylineBuilder line(QRectF(0, 0, 100, 100));  // the guard box: -100 to 200 each way
  line.Add(QPointF(10, 10));
  line.Add(QPointF(20, 10));
  line.Add(QPointF(20, 10));  // waits, and ends the piece where it is already drawn
  line.Add(std::nullopt);
  line.Add(QPointF(-110, 190));  // touches the corner (-100, 200) only
  line.Add(QPointF(-90, 210));
  line.Add(std::nullopt);
  line.Add(QPointF(30, 30));
  line.Add(QPointF(40, 30));
  const QPainterPath path = line.Take();
  ASSERT_EQ(path.elementCount(), 4);
  EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 10));
  EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(20, 10));
  EXPECT_TRUE(path.elementAt(2).isMoveTo());
  EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(30, 30));
  EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(40, 30));
}

}  // namespace
}  // namespace korvane
