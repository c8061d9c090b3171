// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>

#include "plot/axismapping.h"
#include "plot/plotscene.h"

class QFontMetricsF;

namespace korvane {

// A value range for one axis.
struct AxisRange {
  double lo = 0;
  double hi = 1;
};

// The frame, the grid and the tick labels around a scene's plot area, which must be laid out
// before. The grid goes under every stroke of the scene, the frame over them.
class AxisFrame {
 public:
  // Both are used until Finish.
  AxisFrame(PlotScene& scene, const QFontMetricsF& metrics) : scene_(scene), metrics_(metrics) {}

  // Marks and labels along the horizontal axis, below the plot.
  void XAxis(const AxisMapping& x, int maxLabels);

  // Marks along a vertical axis, labelled on the left or the right of the plot in labelWidth;
  // only the left axis draws grid lines.
  void YAxis(const AxisMapping& y, int maxLabels, bool left, double labelWidth);

  // Puts the grid under what the scene holds now and the frame over it: call once, after the
  // curves.
  void Finish();

 private:
  QPainterPath& GridPath(const AxisTick& tick);

  PlotScene& scene_;
  const QFontMetricsF& metrics_;
  QPainterPath major_;
  QPainterPath minor_;
};

// The widest of the labels an axis would carry, px.
double LabelWidth(const SceneMetrics& metrics, const AxisMapping& axis, int maxLabels);

// The smallest of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten at or above value
// (> 0): the top of a linear axis. 1 for a value that is not positive and finite.
double NiceCeiling(double value);

}  // namespace korvane
