// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace korvane {

// The chart image of the main window, in pixels, and the axes' distance from its left and bottom
// edges. The window's image control is laid out at this size; the chart follows the control.
inline constexpr QSize kChartImageSize{305, 265};
inline constexpr int kChartMargin = 15;

struct ChartRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Pixels per volt or ampere, remembered with what they were computed from: a redraw maps
// thousands of points over one scale.
struct ScaleCache {
  int span = 0;
  double fullScale = 0;
  double scale = 0;
  bool valid = false;
};

// What the last redraw left behind: the pixel mapping of the chart on screen. The cursor
// read-out uses it even after the user has typed new full scales.
struct ChartState {
  ChartRect rect;           // the image, set at each redraw; all zero before the first
  int marginX = 0;          // pixels left of the vertical axis
  int marginY = 0;          // pixels below the horizontal axis
  double vceFullScale = 0;  // volts at the right edge
  double icFullScale = 0;   // amperes at the top edge

  mutable ScaleCache xScale;
  mutable ScaleCache yScale;
};

// Volts to image column and amperes to image row, before truncation: the mapped double, held to
// the int range as the pixel is, so that a line to a point far off keeps the direction the bitmap
// gives it.
double ScreenXF(const ChartState& state, double volts);
double ScreenYF(const ChartState& state, double amperes);

// The same truncated toward zero: the pixel the bitmap draws.
int ScreenX(const ChartState& state, double volts);
int ScreenY(const ChartState& state, double amperes);

// A point of a curve or load line: the pixel, and where exactly it lies before truncation (for a
// screen denser than the bitmap).
struct ScreenPoint {
  QPoint pixel;
  QPointF exact;
};

// Volts and amperes to a point; the volts are mapped first, so a failure of both raises the
// column's error.
ScreenPoint MapPoint(const ChartState& state, double volts, double amperes);

// The volts and amperes under an image pixel, for the cursor read-out: no truncation, no clamping.
double CursorVolts(const ChartState& state, int x);
double CursorAmperes(const ChartState& state, int y);

}  // namespace korvane
