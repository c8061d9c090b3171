// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/polylinebuilder.h"

#include <QLineF>

#include <cmath>

#include "plot/clip.h"

namespace korvane {

namespace {

constexpr double kShortestStep2 = 0.25;  // px², half a pixel squared

}  // namespace

PixelMap::PixelMap(const AxisMapping& axis)
    : log_(axis.Scale() == AxisScale::Log), origin_(*axis.ToPixel(axis.Lo())) {
  const double end = *axis.ToPixel(axis.Hi());
  lnLo_ = log_ ? std::log(axis.Lo()) : axis.Lo();
  const double lnHi = log_ ? std::log(axis.Hi()) : axis.Hi();
  scale_ = (end - origin_) / (lnHi - lnLo_);
}

PolylineBuilder::PolylineBuilder(const QRectF& plot, qsizetype points)
    : guard_(plot.adjusted(-plot.width(), -plot.height(), plot.width(), plot.height())),
      left_(guard_.left()),
      top_(guard_.top()),
      right_(guard_.right()),
      bottom_(guard_.bottom()) {
  piece_.reserve(points);
}

void PolylineBuilder::Add(const std::optional<QPointF>& point) {
  // QPainterPath::addPolygon keeps whatever it is given, where lineTo passed over what the
  // rasteriser cannot hold: such a point is no point here.
  if (!point || !(std::fabs(point->x()) < kFarthestPixel) ||
      !(std::fabs(point->y()) < kFarthestPixel)) {
    Break();
    return;
  }
  if (!last_) {
    last_ = point;
    return;
  }
  // Nearly every segment of a curve lies inside the guard box, and ClipSegment gives such a
  // segment back as it is: its four divisions are spared.
  QPointF a = *last_;
  QPointF b = *point;
  bool whole = true;  // b is the point given, not a cut
  if (!Inside(a) || !Inside(b)) {
    const std::optional<QLineF> cut = ClipSegment(QLineF(a, b), guard_);
    if (!cut) {
      Break();
      last_ = point;
      return;
    }
    a = cut->p1();
    b = cut->p2();
    whole = b == *point;
  }
  // A segment nearly always starts exactly where the last one ended: QPointF's fuzzy == only
  // where it does not.
  if (!end_ || ((a.x() != end_->x() || a.y() != end_->y()) && a != *end_)) {
    Flush();
    StartPiece(a);
  }
  const QPointF step = b - piece_.constLast();
  waiting_ = whole && step.x() * step.x() + step.y() * step.y() < kShortestStep2;
  if (!waiting_) Draw(b);
  end_ = b;
  // Cut at its far end: the next segment starts elsewhere.
  if (!whole) Break();
  last_ = point;
}

void PolylineBuilder::Break() {
  Flush();
  last_.reset();
  end_.reset();
}

QPainterPath PolylineBuilder::Take() {
  Break();
  EndPiece();
  QPainterPath path;
  path.swap(path_);
  return path;
}

// A piece that is only its start is taken over by the next start, as QPainterPath::moveTo does.
void PolylineBuilder::StartPiece(const QPointF& p) {
  EndPiece();
  piece_.append(p);
}

void PolylineBuilder::EndPiece() {
  if (piece_.isEmpty()) return;
  path_.reserve(path_.elementCount() + static_cast<int>(piece_.size()));
  path_.addPolygon(piece_);
  piece_.clear();
}

void PolylineBuilder::Flush() {
  if (waiting_ && end_) Draw(*end_);
  waiting_ = false;
}

}  // namespace korvane
