// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

#include "chart/canvaslog.h"
#include "chart/colors.h"

class QPainter;

namespace korvane {

// The chart's bitmap and the few drawing operations the chart uses. The pen position, colours and
// font are the canvas's own state and survive from one redraw to the next.
class ChartCanvas final {
 public:
  // A bitmap of the given size. On a screen whose pixels are denser by deviceScale, the canvas
  // also keeps a copy at that resolution for display, drawn with the same operations; the
  // bitmap itself stays exactly as it is at scale 1.
  explicit ChartCanvas(QSize size, qreal deviceScale = 1);
  ~ChartCanvas();
  ChartCanvas(const ChartCanvas&) = delete;
  ChartCanvas& operator=(const ChartCanvas&) = delete;

  void SetBrushColor(const QColor& color) { brush_ = color; }
  // Left and top inclusive, right and bottom exclusive.
  void FillRect(int left, int top, int right, int bottom);
  void SetPenColor(const QColor& color) { pen_ = color; }
  void MoveTo(int x, int y) { position_ = {x, y}; }
  // A one-pixel line from the pen position to (x, y), leaving out the end pixel whichever way it
  // runs. Along its longer axis it takes one pixel per step; the other coordinate is the exact
  // one rounded half up. Only the steps inside the image are visited, however far off the ends.
  void LineTo(int x, int y);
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
  void Plot(int x, int y, QRgb color);
  QPainter& Painter(QImage& image, std::unique_ptr<QPainter>& painter);
  void EndPainting() const;
  void DrawText(QPainter& painter, const QFont& font, const QRect& box, const QString& text) const;
  int ToDevice(int v) const;
  QRect ToDevice(const QRect& box) const;

  QImage image_;
  QFont font_;
  QFontMetrics metrics_;
  // Open while drawing; closed whenever the pixels are handed out.
  mutable std::unique_ptr<QPainter> painter_;
  mutable std::unique_ptr<QPainter> devicePainter_;
  qreal scale_ = 1;
  QImage device_;  // in device pixels; null at scale 1
  QFont deviceFont_;
  int block_ = 1;
  int fontHeight_ = 0;
  QColor brush_ = colors::kWhite;
  QColor pen_ = colors::kBlack;
  QColor textColor_ = colors::kBlack;
  QPoint position_;
  CanvasLog* log_ = nullptr;
};

// The font of the tick labels: 8 points.
QFont ChartFont();

}  // namespace korvane
