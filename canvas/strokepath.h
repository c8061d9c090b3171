// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

#include <optional>
#include <vector>

namespace korvane {

// The points of one smooth stroke, with those left out that a straight run through their
// neighbours passes within `tolerance` of. The curves step by 0.1 V, a point or more to a pixel,
// and drawing a stroke costs by the segment; nearly all of those lie on runs that are straight to
// a small fraction of a pixel.
class StrokePath final {
 public:
  explicit StrokePath(double tolerance) : tolerance_(tolerance) {}

  bool IsEmpty() const { return points_.empty(); }
  // The last point added: where the stroke goes on from.
  QPointF End() const { return pending_ ? *pending_ : points_.back(); }

  // Drops the stroke there was, and starts one at p.
  void Start(QPointF p);
  void LineTo(QPointF p);

  // The stroke's corners, first to last point: each point added lies within the tolerance of the
  // straight run between the two corners it came between.
  const std::vector<QPointF>& Points();
  void Clear();

 private:
  bool Fits(QPointF p) const;
  void Narrow(QPointF p);
  void NewRun();

  double tolerance_;
  std::vector<QPointF> points_;  // the corners kept
  // The last point added, kept unless the next one leaves the run from the last corner.
  std::optional<QPointF> pending_;
  // The directions from the last corner whose line passes within the tolerance of every point
  // added since: from right_ to left_, turning the short way.
  bool narrowed_ = false;
  QPointF right_;
  QPointF left_;
  double reach_ = 0;  // the farthest of those points from the corner
};

}  // namespace korvane
