// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

#include <vector>

namespace korvane {

// Antialiased polylines on an RGB32 image, each drawn as one stroke: a pixel takes the stroke's
// colour by the share of it the stroke covers, once, however many segments reach it. (QPainter
// does the same with its stroker, at several times the cost of the whole redraw; blending each
// segment on its own would mark every point with a darker or lighter spot.) Segments meet with
// round joins; the stroke's own two ends are cut flat, square to the line.
class StrokeRaster final {
 public:
  explicit StrokeRaster(QSize size);

  // The polyline through points (pixel (x, y) spans [x, x + 1) by [y, y + 1)), width pixels
  // wide, in color. Points may lie anywhere, however far off the image, but must be finite.
  void Paint(QImage& image, const std::vector<QPointF>& points, double width, QRgb color);

 private:
  void Cover(QPointF a, QPointF b, double halfWidth, bool flatStart, bool flatEnd);

  int width_;
  int height_;
  std::vector<unsigned char> coverage_;  // 0 to 255 per pixel; all 0 between strokes
  // The columns each row's coverage spans, and the rows that have any: empty between strokes.
  std::vector<int> first_;
  std::vector<int> last_;
  int top_;
  int bottom_;
};

}  // namespace korvane
