// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "canvas/canvaslog.h"
#include "canvas/colors.h"
#include "canvas/strokepath.h"

class QPainter;

namespace korvane {

class StrokeRaster;

// The chart's bitmap and the few drawing operations the chart uses. The pen position, colours and
// font are the canvas's own state and survive from one redraw to the next.
class ChartCanvas final {
 public:
  // A bitmap of the given size. On a screen whose pixels are denser by deviceScale, the canvas
  // also keeps a copy at that resolution for display, drawn with the same operations; the
  // bitmap itself stays exactly as it is at scale 1. In the copy, lines drawn with whole pixels
  // (axes, grid, ticks) cover whole blocks of device pixels, and labels are drawn again at the
  // copy's resolution.
  explicit ChartCanvas(QSize size, qreal deviceScale = 1);
  ~ChartCanvas();
  ChartCanvas(const ChartCanvas&) = delete;
  ChartCanvas& operator=(const ChartCanvas&) = delete;

  void SetBrushColor(const QColor& color) { brush_ = color; }
  // Left and top inclusive, right and bottom exclusive.
  void FillRect(int left, int top, int right, int bottom);
  void SetPenColor(const QColor& color);
  void MoveTo(int x, int y);
  // A one-pixel line from the pen position to (x, y), leaving out the end pixel whichever way it
  // runs. Along its longer axis it takes one pixel per step; the other coordinate is the exact
  // one rounded half up. Only the steps inside the image are visited, however far off the ends.
  void LineTo(int x, int y);
  // The same for the curves and load lines, given with the position each pixel was truncated
  // from (in bitmap pixels, where pixel (x, y) covers [x, x + 1) by [y, y + 1)). The bitmap gets
  // exactly the line above. The dense copy gets a smooth line through the exact positions, one
  // bitmap pixel wide, antialiased; consecutive lines join into one stroke. A line that leaves
  // nothing on the bitmap (it stays off the image) leaves nothing on the copy either. Without a
  // dense copy, the same as MoveTo and LineTo with the pixel.
  void MoveTo(QPoint pixel, QPointF exact);
  void LineTo(QPoint pixel, QPointF exact);
  // Text with its top-left corner at (x, y) on a box of the brush colour; the pen position moves
  // to the end of the text.
  void TextOut(int x, int y, const QString& text);

  // While a log is set, every fill, line and label is also added to it (lines as given, however
  // far off the image). A fill of the whole image hides everything before it, so it starts the
  // log afresh: the log then holds just what the bitmap shows. Null for none (the default).
  void SetLog(CanvasLog* log) { log_ = log; }

  int TextWidth(const QString& text) const;
  QPoint PenPos() const { return position_; }
  QColor PenColor() const { return pen_; }
  QSize Size() const { return image_.size(); }

  // The bitmap as drawn so far.
  const QImage& Image() const;
  // The same at the screen's resolution (the bitmap itself at scale 1).
  QImage DeviceImage() const;

 private:
  bool Plot(int x, int y, QRgb color, bool blocks);
  bool Rasterize(QPoint to, bool blocks);
  QPainter& Painter(QImage& image, std::unique_ptr<QPainter>& painter);
  void EndPainting() const;
  void Stroke() const;
  QPointF ToDevice(QPointF exact) const;
  void DrawText(QPainter& painter, const QFont& font, const QRect& box, const QString& text) const;
  // The bitmap's picture of a label in the current colours, drawn once and kept.
  const QImage& Label(const QString& text, int width);
  int ToDevice(int v) const;
  QRect ToDevice(const QRect& box) const;

  QImage image_;
  QFont font_;
  QFontMetrics metrics_;
  // Open while drawing; closed whenever the pixels are handed out.
  mutable std::unique_ptr<QPainter> painter_;
  mutable std::unique_ptr<QPainter> devicePainter_;
  qreal scale_ = 1;
  // In device pixels; null at scale 1. The curve being drawn is stroked onto it at the latest
  // when the pixels are handed out.
  mutable QImage device_;
  // The smooth curve being drawn, in device pixels, ending at the pen position; and its colour.
  mutable StrokePath stroke_;
  QColor strokeColor_;
  mutable std::unique_ptr<StrokeRaster> raster_;  // made for the first curve drawn
  QFont deviceFont_;
  int block_ = 1;
  int fontHeight_ = 0;
  QColor brush_ = colors::kWhite;
  QColor pen_ = colors::kBlack;
  QColor textColor_ = colors::kBlack;
  QPoint position_;
  // Labels repeat from one redraw to the next (a full scale of 1000 has 198 of them), and drawing
  // text is the slowest step of a redraw: each label is drawn once and copied afterwards.
  static constexpr std::size_t kMaxLabels = 1024;
  std::unordered_map<QString, QImage> labels_;
  mutable std::unordered_map<QString, int> widths_;  // each text's advance, measured once
  QPointF exactPosition_;  // the pen position before truncation, in bitmap pixels
  CanvasLog* log_ = nullptr;
};

// The font of the tick labels: 8 points.
QFont ChartFont();

}  // namespace korvane
