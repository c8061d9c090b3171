// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

#include "plot/axisframe.h"
#include "plot/axismapping.h"
#include "plot/plotscene.h"

namespace korvane {

// One axis of a line chart: what it shows and how.
struct ChartAxis {
  AxisScale scale = AxisScale::Linear;
  QString symbol;  // "Tj", "f": the title and the read-out name it
  QString unit;    // "℃", "Hz"; may be empty
  // The range shown; without one, the data's (and the guides') range: on a linear axis widened
  // to whole steps of its ticks (from 0 where fromZero and nothing lies below), on a log axis to
  // whole decades.
  std::optional<AxisRange> range;
  bool fromZero = false;

  // "symbol (unit)", or the symbol alone.
  QString Title() const;
};

// One curve, through points given in the axes' values.
struct ChartSeries {
  std::vector<QPointF> points;
  QPen pen;
  bool rightAxis = false;  // on the right axis, which the chart must then have
  bool dots = false;       // each point a dot in the pen's colour, not joined
  QString legend;          // empty: not in the legend
};

// A point marked with a ringed dot (a worst case, the chosen frequency's value).
struct ChartMark {
  QPointF at;
  QColor color;
  bool rightAxis = false;
};

// A straight line across the plot at one value: horizontal at a left-axis value (a temperature
// limit), or vertical at an x value (the chosen frequency), labelled at its end inside the plot.
struct ChartGuide {
  Qt::Orientation orientation = Qt::Horizontal;
  double value = 0;
  QPen pen;
  QString label;
};

// A chart of curves against one horizontal axis, with one or two vertical axes.
struct LineChart {
  ChartAxis x;
  ChartAxis left;
  std::optional<ChartAxis> right;
  std::vector<ChartSeries> series;
  std::vector<ChartMark> marks;
  std::vector<ChartGuide> guides;
  QString emptyText;  // shown when no series has a point
};

// The chart laid out for one size: the axes' titles above the plot, the legend under them, the
// ticks labelled on every axis. The scene's x and y map the horizontal and the left axis; the
// read-out's names and the right axis go with it (LineReadout).
PlotScene BuildLineChart(const LineChart& chart, QSizeF size, const QFont& font);

// What the pointer at position reads on a line chart's axes, "f = 20 Hz   Tj = 84.1 ℃", each
// value to 4 significant digits; empty outside the plot.
QString LineReadout(const PlotScene& scene, QPointF position);

}  // namespace korvane
