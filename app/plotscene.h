// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "analysis/axismapping.h"

class QPainter;

namespace korvane {

// One path of a chart, in the widget's own (logical) pixels.
struct PlotStroke {
  QPainterPath path;
  QPen pen;
  QBrush brush = Qt::NoBrush;
  bool clipped = true;  // kept inside the plot area; the frame and the legend are not
};

// One text of a chart, placed in a box with Qt's alignment flags.
struct PlotLabel {
  QRectF box;
  int flags = 0;
  QString text;
  QColor color;
};

// A chart laid out for one size: what is drawn, in drawing order, and the axes that map values
// to its pixels (for the cursor read-out). Built once per size and data, painted on every paint
// event at whatever device pixel ratio the widget has, so it is sharp on any screen.
struct PlotScene {
  QSizeF size;
  QRectF plot;  // the plot area, inside the axes
  QFont font;
  std::vector<PlotStroke> strokes;
  std::vector<PlotLabel> labels;
  std::optional<AxisMapping> x;
  std::optional<AxisMapping> y;
};

// Paints a scene onto a white background, antialiased.
void PaintScene(QPainter& painter, const PlotScene& scene);

// A value's point in the scene, or nullopt where an axis has no pixel for it (0 on a log axis)
// or the pixel is beyond the double range.
std::optional<QPointF> ScenePoint(const AxisMapping& x, const AxisMapping& y, double xValue,
                                  double yValue);

// Builds a polyline point by point. A point without a pixel ends a piece, and the next one
// starts a new piece. Each segment is cut to a guard box around the plot, so a point far outside
// (a tiny current on a log axis, a huge figure on a linear one) keeps the visible part's direction
// without handing the rasteriser coordinates it cannot hold.
class PolylineBuilder {
 public:
  explicit PolylineBuilder(const QRectF& plot);

  void Add(const std::optional<QPointF>& point);
  void Break() { last_.reset(); }
  QPainterPath Take() { return std::move(path_); }

 private:
  QRectF guard_;
  QPainterPath path_;
  std::optional<QPointF> last_;  // the previous point, not cut
  bool drawn_ = false;           // the path's current position is the end of the last segment
};

// A polyline through points given in values.
template <typename Points, typename XOf, typename YOf>
QPainterPath PolylineOf(const QRectF& plot, const AxisMapping& x, const AxisMapping& y,
                        const Points& points, XOf xOf, YOf yOf) {
  PolylineBuilder line(plot);
  for (const auto& p : points) line.Add(ScenePoint(x, y, xOf(p), yOf(p)));
  return line.Take();
}

}  // namespace korvane
