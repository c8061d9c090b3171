// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <optional>

#include "plot/axismapping.h"

namespace korvane {

// One axis's mapping of values to pixels, set up once for the many points of a curve: one
// logarithm a point on a log axis, not three.
class PixelMap {
 public:
  explicit PixelMap(const AxisMapping& axis);

  // The pixel of value, as AxisMapping::ToPixel gives it but for rounding; nullopt where it has
  // none (at or below 0 on a log axis).
  std::optional<double> operator()(double value) const {
    if (!log_) return origin_ + (value - lnLo_) * scale_;
    if (!(value > 0)) return std::nullopt;
    return origin_ + (std::log(value) - lnLo_) * scale_;
  }

 private:
  bool log_;
  double origin_;  // the pixel of lo
  double lnLo_;    // lo, or ln lo on a log axis
  double scale_;   // pixels per unit, or per unit of ln
};

// Pixels further away than this are dropped: differences of two of them stay far inside the
// double range, and no screen comes near.
inline constexpr double kFarthestPixel = 1e12;

// A value's point in the scene, or nullopt where an axis has no pixel for it (0 on a log axis)
// or the pixel is beyond the double range. Inline, as the axes' mapping is: a curve's loop makes
// no call for its points.
inline std::optional<QPointF> ScenePoint(const PixelMap& x, const PixelMap& y, double xValue,
                                         double yValue) {
  const std::optional<double> px = x(xValue);
  const std::optional<double> py = y(yValue);
  if (!px || !py) return std::nullopt;
  if (!(std::fabs(*px) < kFarthestPixel) || !(std::fabs(*py) < kFarthestPixel)) {
    return std::nullopt;
  }
  return QPointF(*px, *py);
}
inline std::optional<QPointF> ScenePoint(const AxisMapping& x, const AxisMapping& y, double xValue,
                                         double yValue) {
  return ScenePoint(PixelMap(x), PixelMap(y), xValue, yValue);
}

// Builds a polyline point by point. A point without a pixel, or beyond kFarthestPixel, ends a
// piece, and the next one starts a new piece. Each segment is cut to a guard box around the plot,
// so a point far outside (a tiny current on a log axis, a huge figure on a linear one) keeps the
// visible part's direction without handing the rasteriser coordinates it cannot hold. Points
// closer than half a pixel to the last one drawn wait for the next: the stroker's time goes by
// segments, and these show nothing.
class PolylineBuilder {
 public:
  // points: how many are to come, where known, so the piece being built grows only once.
  explicit PolylineBuilder(const QRectF& plot, qsizetype points = 0);

  void Add(const std::optional<QPointF>& point);
  void Break();
  QPainterPath Take();

 private:
  // Whether p lies in the guard box, edges included, as ClipSegment takes it: a segment with
  // both ends in it comes back from ClipSegment as it went in.
  bool Inside(const QPointF& p) const {
    return left_ <= p.x() && p.x() <= right_ && top_ <= p.y() && p.y() <= bottom_;
  }
  void StartPiece(const QPointF& p);
  void EndPiece();  // hands the piece to path_
  // A line on to p, passed over where it ends where the piece does, as QPainterPath::lineTo
  // passes over it. Here, so that a curve's loop makes no call for it.
  void Draw(const QPointF& p) {
    if (p != piece_.constLast()) piece_.append(p);
  }
  void Flush();

  QRectF guard_;
  double left_, top_, right_, bottom_;  // the guard box's edges
  QPainterPath path_;
  // The piece being built, as drawn so far, handed to path_ whole when the next one starts:
  // QPainterPath::lineTo costs some 240 instructions a point, this and addPolygon's copy some 150.
  QPolygonF piece_;
  std::optional<QPointF> last_;  // the previous point, not cut
  std::optional<QPointF> end_;   // where the piece being built ends, drawn or waiting
  bool waiting_ = false;         // end_ is not drawn yet
};

// A polyline through points given in values.
template <typename Points, typename XOf, typename YOf>
QPainterPath PolylineOf(const QRectF& plot, const AxisMapping& x, const AxisMapping& y,
                        const Points& points, XOf xOf, YOf yOf) {
  PolylineBuilder line(plot, static_cast<qsizetype>(points.size()));
  const PixelMap xMap(x);
  const PixelMap yMap(y);
  for (const auto& p : points) line.Add(ScenePoint(xMap, yMap, xOf(p), yOf(p)));
  return line.Take();
}

}  // namespace korvane
