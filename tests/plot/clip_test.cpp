// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/clip.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvane {
namespace {

// Segments against the box 0..100 by 0..50 (edges included), with the part that stays worked out
// by hand from where each crosses x = 0, x = 100, y = 0 or y = 50.
TEST(ClipSegment, KeepsThePartInsideTheBox) {
  const QRectF box(0, 0, 100, 50);
  const struct {
    const char* what;
    QLineF segment;
    std::optional<QLineF> kept;
  } cases[] = {
      {"inside", {10, 10, 90, 40}, QLineF(10, 10, 90, 40)},
      {"outside to the left", {-20, 10, -5, 40}, std::nullopt},
      {"outside below, slanting", {50, 60, 120, 55}, std::nullopt},
      {"past a corner", {90, -20, 120, 10}, std::nullopt},  // crosses x = 100 at y = -10
      {"leaving through the right", {50, 25, 150, 25}, QLineF(50, 25, 100, 25)},
      {"entering from the top", {20, -50, 20, 10}, QLineF(20, 0, 20, 10)},
      {"right across", {-50, 0, 150, 50}, QLineF(0, 12.5, 100, 37.5)},
      {"right across, backwards", {150, 50, -50, 0}, QLineF(100, 37.5, 0, 12.5)},
      {"along the top edge", {-10, 0, 110, 0}, QLineF(0, 0, 100, 0)},
      {"along the right edge, inside", {100, 10, 100, 40}, QLineF(100, 10, 100, 40)},
      {"parallel, just outside", {-10, 50.5, 110, 50.5}, std::nullopt},
      {"touching a corner", {-10, 10, 10, -10}, QLineF(0, 0, 0, 0)},
      {"a point inside", {30, 30, 30, 30}, QLineF(30, 30, 30, 30)},
      {"a point outside", {130, 30, 130, 30}, std::nullopt},
      {"a point on the edge", {0, 50, 0, 50}, QLineF(0, 50, 0, 50)},
      // From one end of the int range of pixels to the other, through the middle of the box.
      {"far both ways", {-2147483648.0, 25, 2147483647.0, 25}, QLineF(0, 25, 100, 25)},
  };
  for (const auto& c : cases) {
    const std::optional<QLineF> kept = ClipSegment(c.segment, box);
    ASSERT_EQ(kept.has_value(), c.kept.has_value()) << c.what;
    if (!kept) continue;
    EXPECT_NEAR(kept->x1(), c.kept->x1(), 1e-6) << c.what;
    EXPECT_NEAR(kept->y1(), c.kept->y1(), 1e-6) << c.what;
    EXPECT_NEAR(kept->x2(), c.kept->x2(), 1e-6) << c.what;
    EXPECT_NEAR(kept->y2(), c.kept->y2(), 1e-6) << c.what;
  }
}

// An end inside comes back bit for bit, not recomputed from the other: callers compare it with
// the point they gave to know whether the segment was cut there.
TEST(ClipSegment, GivesAnEndInsideBackExactly) {
  const QRectF box(-100, -100, 300, 300);
  const QPointF inside(0.1, 0.7);
  const QPointF far(1e11 + 0.3, -3e11);
  const std::optional<QLineF> out = ClipSegment(QLineF(inside, far), box);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->p1().x(), inside.x());
  EXPECT_EQ(out->p1().y(), inside.y());
  EXPECT_NEAR(out->p2().y(), -100, 1e-6);  // cut where it leaves through the top

  const std::optional<QLineF> in = ClipSegment(QLineF(far, inside), box);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->p2().x(), inside.x());
  EXPECT_EQ(in->p2().y(), inside.y());
}

}  // namespace
}  // namespace korvane
