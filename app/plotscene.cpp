// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/plotscene.h"

#include <QPainter>

#include <cmath>

namespace korvane {

namespace {

// Pixels further away than this are dropped: differences of two of them stay far inside the
// double range, and no screen comes near.
constexpr double kFarthestPixel = 1e12;

// Cuts the segment a-b to the box (Liang-Barsky); false when none of it is inside.
bool CutToBox(QPointF& a, QPointF& b, const QRectF& box) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  // The point at fraction t along the segment is inside side i while t * p[i] <= q[i]. For a box
  // from x = 0 to 10 and a segment from x = -5 to 15, the left side gives t >= 0.25 and the right
  // side t <= 0.75.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                       box.bottom() - a.y()};
  double t0 = 0;
  double t1 = 1;
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this side would divide by zero; it lies wholly on one side, so q alone
    // decides.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  // The start is copied because a may be overwritten before b is computed from it. An end that
  // needs no cut keeps its exact value, which Add compares against.
  const QPointF start = a;
  if (t0 > 0) a = start + t0 * QPointF(dx, dy);
  if (t1 < 1) b = start + t1 * QPointF(dx, dy);
  return true;
}

}  // namespace

std::optional<QPointF> ScenePoint(const AxisMapping& x, const AxisMapping& y, double xValue,
                                  double yValue) {
  const std::optional<double> px = x.ToPixel(xValue);
  const std::optional<double> py = y.ToPixel(yValue);
  if (!px || !py) return std::nullopt;
  // Negating the comparison also rejects NaN, which fails every ordering test.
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
    QPointF a = *last_;
    QPointF b = *point;
    if (CutToBox(a, b, guard_)) {
      // A new subpath starts unless the path already stands at this segment's start, so
      // consecutive uncut segments stay joined.
      if (!drawn_ || a != path_.currentPosition()) path_.moveTo(a);
      path_.lineTo(b);
      drawn_ = b == *point;
    } else {
      drawn_ = false;
    }
  }
  // The uncut point is kept, so the next segment starts from its true position and keeps its
  // direction.
  last_ = point;
}

void PaintScene(QPainter& painter, const PlotScene& scene) {
  painter.fillRect(QRectF(QPointF(0, 0), scene.size), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  bool clipping = false;
  for (const PlotStroke& stroke : scene.strokes) {
    if (stroke.clipped != clipping) {
      clipping = stroke.clipped;
      if (clipping) {
        painter.setClipRect(scene.plot);
      } else {
        painter.setClipping(false);
      }
    }
    painter.setPen(stroke.pen);
    painter.setBrush(stroke.brush);
    painter.drawPath(stroke.path);
  }
  // The last stroke may have left clipping on, which would cut labels outside the plot.
  painter.setClipping(false);
  painter.setFont(scene.font);
  for (const PlotLabel& label : scene.labels) {
    painter.setPen(label.color);
    painter.drawText(label.box, label.flags, label.text);
  }
}

}  // namespace korvane
