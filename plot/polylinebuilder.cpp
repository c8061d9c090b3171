// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/polylinebuilder.h"

#include <QLineF>

#include <cmath>

#include "plot/clip.h"

namespace korvane {

namespace {

// Pixels further away than this are dropped: differences of two of them stay far inside the
// double range, and no screen comes near.
constexpr double kFarthestPixel = 1e12;
constexpr double kShortestStep2 = 0.25;  // px², half a pixel squared

}  // namespace

PixelMap::PixelMap(const AxisMapping& axis)
    : log_(axis.Scale() == AxisScale::Log), origin_(*axis.ToPixel(axis.Lo())) {
  const double end = *axis.ToPixel(axis.Hi());
  lnLo_ = log_ ? std::log(axis.Lo()) : axis.Lo();
  const double lnHi = log_ ? std::log(axis.Hi()) : axis.Hi();
  scale_ = (end - origin_) / (lnHi - lnLo_);
}

std::optional<double> PixelMap::operator()(double value) const {
  if (!log_) return origin_ + (value - lnLo_) * scale_;
  if (!(value > 0)) return std::nullopt;
  return origin_ + (std::log(value) - lnLo_) * scale_;
}

std::optional<QPointF> ScenePoint(const PixelMap& x, const PixelMap& y, double xValue,
                                  double yValue) {
  const std::optional<double> px = x(xValue);
  const std::optional<double> py = y(yValue);
  if (!px || !py) return std::nullopt;
  if (!(std::fabs(*px) < kFarthestPixel) || !(std::fabs(*py) < kFarthestPixel)) {
    return std::nullopt;
  }
  return QPointF(*px, *py);
}

PolylineBuilder::PolylineBuilder(const QRectF& plot)
    : guard_(plot.adjusted(-plot.width(), -plot.height(), plot.width(), plot.height())) {}

void PolylineBuilder::Add(const std::optional<QPointF>& point) {
  if (!point) {
    Break();
    return;
  }
  if (last_) {
    if (const std::optional<QLineF> cut = ClipSegment(QLineF(*last_, *point), guard_)) {
      const QPointF a = cut->p1();
      const QPointF b = cut->p2();
      if (!end_ || a != *end_) {
        Flush();
        path_.moveTo(a);
      }
      const QPointF step = b - path_.currentPosition();
      waiting_ = b == *point && step.x() * step.x() + step.y() * step.y() < kShortestStep2;
      if (!waiting_) path_.lineTo(b);
      end_ = b;
      // Cut at its far end: the next segment starts elsewhere.
      if (b != *point) Break();
    } else {
      Break();
    }
  }
  last_ = point;
}

void PolylineBuilder::Break() {
  Flush();
  last_.reset();
  end_.reset();
}

QPainterPath PolylineBuilder::Take() {
  Flush();
  QPainterPath path;
  path.swap(path_);
  return path;
}

void PolylineBuilder::Flush() {
  if (waiting_ && end_) path_.lineTo(*end_);
  waiting_ = false;
}

}  // namespace korvane
