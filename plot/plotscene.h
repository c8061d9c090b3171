// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cmath>
#include <optional>
#include <vector>

#include "plot/axismapping.h"

class QPainter;

namespace korvane {

// One path of a chart, in the widget's own (logical) pixels.
struct PlotStroke {
  QPainterPath path;
  QPen pen;
  QBrush brush = Qt::NoBrush;
  bool clipped = true;      // kept inside the plot area; the frame and the legend are not
  bool antialiased = true;  // false for shapes on whole pixels: the grid and the frame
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
  // A line chart's right axis, and what its read-out calls each axis: horizontal, left, right.
  std::optional<AxisMapping> yRight;
  struct AxisName {
    QString symbol;
    QString unit;
  };
  std::vector<AxisName> axisNames;
};

// The metrics of a chart's font, with the width of every text measured remembered for as long as
// the program runs: the charts are laid out again for every change of an input and measure the
// same tick labels and captions each time, and measuring a text shapes it.
class SceneMetrics : public QFontMetricsF {
 public:
  explicit SceneMetrics(const QFont& font);

  // horizontalAdvance(text), measured once.
  double Width(const QString& text) const;

 private:
  QHash<QString, qreal>* widths_;  // this font's, at this resolution
};

class SceneLabels;

// Paints a scene onto a white background, antialiased; its labels from labels' lines where given.
void PaintScene(QPainter& painter, const PlotScene& scene, SceneLabels* labels = nullptr);

inline constexpr double kScenePad = 6;          // px around a chart
inline constexpr double kMarkRadius = 4;        // px, the dot that marks a point on a curve
inline const QColor kGridMajor(200, 200, 200);  // labelled ticks, and an empty chart's frame

// A scene with nothing in it yet, its plot area all of it inside the pad.
PlotScene EmptyScene(QSizeF size, const QFont& font);

// A chart with nothing to show yet: its frame and a line of text.
PlotScene MessageScene(QSizeF size, const QFont& font, const QString& message);

// The line a chart shows where its inputs give its axes no range, in the language in use.
QString NoRangeText();

// Bevelled joins: the curves are dense enough for them to look round, and a round or mitred join
// costs the stroker an angle at every point.
inline QPen PlotPen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
  return QPen(color, width, style, Qt::FlatCap, Qt::BevelJoin);
}

// A line one logical pixel wide for what is drawn dashed or dotted. On a normal screen that is
// one device pixel, which the rasteriser draws directly instead of stroking every dash; on a
// denser screen it keeps its width.
inline QPen ThinPen(const QColor& color, Qt::PenStyle style) {
  return QPen(color, 1, style, Qt::FlatCap, Qt::BevelJoin);
}

// The middle of a pixel, where a line one pixel wide covers it exactly on a normal screen.
inline double Snap(double pixel) {
  return std::floor(pixel) + 0.5;
}

}  // namespace korvane
