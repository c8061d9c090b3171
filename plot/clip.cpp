// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/clip.h"

#include <algorithm>

namespace korvane {

std::optional<QLineF> ClipSegment(const QLineF& segment, const QRectF& box) {
  const QPointF start = segment.p1();
  const double dx = segment.dx();
  const double dy = segment.dy();
  // For each edge, the segment runs toward the inside where p < 0 (it enters at t = q/p) and
  // toward the outside where p > 0 (it leaves there); q < 0 puts the start outside that edge.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {start.x() - box.left(), box.right() - start.x(), start.y() - box.top(),
                       box.bottom() - start.y()};
  double t0 = 0;
  double t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;  // parallel to the edge, and outside it
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return std::nullopt;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return std::nullopt;
      t1 = std::min(t1, r);
    }
  }
  return QLineF(t0 > 0 ? segment.pointAt(t0) : start, t1 < 1 ? segment.pointAt(t1) : segment.p2());
}

}  // namespace korvane
