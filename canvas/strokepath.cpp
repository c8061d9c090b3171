// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/strokepath.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Positive when b lies to the left of a, turning the short way (y pointing down: clockwise).
double Cross(QPointF a, QPointF b) {
  return a.x() * b.y() - a.y() * b.x();
}

double Length(QPointF v) {
  return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

}  // namespace

void StrokePath::Start(QPointF p) {
  Clear();
  points_.push_back(p);
}

void StrokePath::LineTo(QPointF p) {
  const QPointF end = End();
  if (p.x() == end.x() && p.y() == end.y()) return;
  if (pending_ && !Fits(p)) {
    // The run ends at the last point: it becomes a corner, and a new run starts there.
    points_.push_back(*pending_);
    NewRun();
  }
  Narrow(p);
  pending_ = p;
}

bool StrokePath::Fits(QPointF p) const {
  const QPointF v = p - points_.back();
  // A run that turns back on itself is no straight run.
  if (Length(v) < reach_ - tolerance_) return false;
  return !narrowed_ || (Cross(right_, v) >= 0 && Cross(v, left_) >= 0);
}

void StrokePath::Narrow(QPointF p) {
  const QPointF v = p - points_.back();
  const double distance = Length(v);
  reach_ = std::max(reach_, distance);
  // Every line from the corner passes near enough to a point this close.
  if (distance <= tolerance_) return;
  // The lines from the corner that pass within the tolerance of p make a wedge around v.
  const double sine = tolerance_ / distance;
  const double cosine = std::sqrt(1 - sine * sine);
  const QPointF u = v / distance;
  const QPointF right(u.x() * cosine + u.y() * sine, u.y() * cosine - u.x() * sine);
  const QPointF left(u.x() * cosine - u.y() * sine, u.y() * cosine + u.x() * sine);
  if (!narrowed_) {
    right_ = right;
    left_ = left;
    narrowed_ = true;
    return;
  }
  if (Cross(right_, right) > 0) right_ = right;
  if (Cross(left, left_) > 0) left_ = left;
}

void StrokePath::NewRun() {
  pending_.reset();
  narrowed_ = false;
  reach_ = 0;
}

const std::vector<QPointF>& StrokePath::Points() {
  if (pending_) {
    points_.push_back(*pending_);
    NewRun();
  }
  return points_;
}

void StrokePath::Clear() {
  points_.clear();
  NewRun();
}

}  // namespace korvane
