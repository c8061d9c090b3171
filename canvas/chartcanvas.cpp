// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/chartcanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "canvas/strokeraster.h"

namespace {
// Wide enough for a step count times a coordinate difference, both up to 2^32.
__extension__ using Int128 = __int128;
}  // namespace

namespace korvane {

namespace {

constexpr int kLabelPointSize = 8;

// How far, in device pixels, a smooth stroke may pass from a point of its line: far below what
// shows, and enough to join the points of a straight stretch into one segment.
constexpr double kStrokeTolerance = 0.05;

bool Same(QPointF a, QPointF b) {
  return a.x() == b.x() && a.y() == b.y();
}

}  // namespace

QFont ChartFont() {
  QFont font(QStringLiteral("DejaVu Sans"), kLabelPointSize);
  // Crisp, repeatable pixels: the chart is a bitmap that is copied and compared as it is.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

ChartCanvas::ChartCanvas(QSize size, qreal deviceScale)
    : image_(size, QImage::Format_RGB32),
      font_(ChartFont()),
      metrics_(font_, &image_),
      scale_(deviceScale),
      stroke_(kStrokeTolerance) {
  image_.fill(colors::kWhite);
  fontHeight_ = metrics_.height();
  if (scale_ != 1) {
    device_ = QImage(std::ceil(size.width() * scale_), std::ceil(size.height() * scale_),
                     QImage::Format_RGB32);
    device_.fill(colors::kWhite);
    // Every line the same whole number of device pixels wide, neighbours touching.
    block_ = static_cast<int>(std::ceil(scale_));
    deviceFont_ = font_;
    deviceFont_.setPointSizeF(font_.pointSizeF() * scale_);
  }
}

ChartCanvas::~ChartCanvas() = default;

QPainter& ChartCanvas::Painter(QImage& image, std::unique_ptr<QPainter>& painter) {
  // Opening the painter gives the canvas its own copy of the pixels (a bitmap handed out
  // earlier keeps the old ones), so writing pixels directly beside it is safe.
  if (!painter) {
    painter = std::make_unique<QPainter>(&image);
    painter->setPen(textColor_);
  }
  return *painter;
}

void ChartCanvas::EndPainting() const {
  Stroke();
  painter_.reset();
  devicePainter_.reset();
}

const QImage& ChartCanvas::Image() const {
  EndPainting();
  return image_;
}

QImage ChartCanvas::DeviceImage() const {
  EndPainting();
  if (device_.isNull()) return image_;
  // Drawn in device pixels; marked dense only when handed out, so that painting stays 1:1.
  QImage dense = device_;
  dense.setDevicePixelRatio(scale_);
  return dense;
}

int ChartCanvas::ToDevice(int v) const {
  return static_cast<int>(std::floor(v * scale_));
}

QRect ChartCanvas::ToDevice(const QRect& box) const {
  return QRect(QPoint(ToDevice(box.left()), ToDevice(box.top())),
               QPoint(ToDevice(box.right() + 1) - 1, ToDevice(box.bottom() + 1) - 1));
}

QPointF ChartCanvas::ToDevice(QPointF exact) const {
  // A position inside pixel (x, y) lands inside that pixel's block of device pixels.
  return exact * scale_;
}

bool ChartCanvas::Plot(int x, int y, QRgb color, bool blocks) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return false;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color;
  if (device_.isNull() || !blocks) return true;
  const QRect block = QRect(ToDevice(x), ToDevice(y), block_, block_) & device_.rect();
  for (int row = block.top(); row <= block.bottom(); ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(device_.scanLine(row));
    std::fill(line + block.left(), line + block.right() + 1, color);
  }
  return true;
}

void ChartCanvas::SetPenColor(const QColor& color) {
  Stroke();
  pen_ = color;
}

void ChartCanvas::MoveTo(int x, int y) {
  Stroke();
  position_ = {x, y};
  exactPosition_ = position_;
}

void ChartCanvas::MoveTo(QPoint pixel, QPointF exact) {
  Stroke();
  position_ = pixel;
  exactPosition_ = exact;
}

void ChartCanvas::FillRect(int left, int top, int right, int bottom) {
  Stroke();
  const QRect box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & image_.rect();
  if (box.isEmpty()) return;
  if (log_) {
    if (box == image_.rect()) log_->clear();
    log_->push_back({CanvasOperation::Kind::Fill, box, {}, {}, brush_, {}, {}});
  }
  Painter(image_, painter_).fillRect(box, brush_);
  if (!device_.isNull()) Painter(device_, devicePainter_).fillRect(ToDevice(box), brush_);
}

void ChartCanvas::LineTo(int x, int y) {
  Stroke();
  Rasterize({x, y}, true);
  exactPosition_ = position_;
}

void ChartCanvas::LineTo(QPoint pixel, QPointF exact) {
  const QPointF from = exactPosition_;
  const bool reaches = Rasterize(pixel, false);
  exactPosition_ = exact;
  if (device_.isNull()) return;
  if (!reaches) {
    Stroke();
    return;
  }
  const QPointF start = ToDevice(from);
  const QPointF end = ToDevice(exact);
  if (!std::isfinite(start.x()) || !std::isfinite(start.y()) || !std::isfinite(end.x()) ||
      !std::isfinite(end.y())) {
    Stroke();
    return;
  }
  if (stroke_.IsEmpty() || !Same(stroke_.End(), start)) {
    Stroke();
    stroke_.Start(start);
    strokeColor_ = pen_;
  }
  stroke_.LineTo(end);
}

void ChartCanvas::Stroke() const {
  if (stroke_.IsEmpty()) return;
  const std::vector<QPointF>& points = stroke_.Points();
  if (points.size() >= 2) {
    if (!raster_) raster_ = std::make_unique<StrokeRaster>(device_.size());
    raster_->Paint(device_, points, scale_, strokeColor_.rgb());
  }
  stroke_.Clear();
}

bool ChartCanvas::Rasterize(QPoint to, bool blocks) {
  const QPoint start = position_;
  position_ = to;
  const int x = to.x();
  const int y = to.y();
  const qint64 dx = qint64(x) - start.x();
  const qint64 dy = qint64(y) - start.y();
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const qint64 steps = xMajor ? std::abs(dx) : std::abs(dy);
  if (steps == 0) return image_.rect().contains(to);
  if (log_) log_->push_back({CanvasOperation::Kind::Line, {}, start, position_, pen_, {}, {}});
  const qint64 major0 = xMajor ? start.x() : start.y();
  const qint64 minor0 = xMajor ? start.y() : start.x();
  const qint64 minorDelta = xMajor ? dy : dx;
  const int direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const qint64 majorSize = xMajor ? image_.width() : image_.height();
  // Steps i whose major coordinate major0 + direction * i lies in [0, majorSize).
  qint64 first = 0;
  qint64 last = steps;  // exclusive: the end pixel is left out
  if (direction > 0) {
    first = std::max<qint64>(first, -major0);
    last = std::min<qint64>(last, majorSize - major0);
  } else {
    first = std::max<qint64>(first, major0 - majorSize + 1);
    last = std::min<qint64>(last, major0 + 1);
  }
  // minor = minor0 + floor((2 i minorDelta + steps) / (2 steps)): the exact offset rounded half
  // up. The quotient is found once (the product needs 65 bits), then carried along step by step.
  const qint64 denominator = 2 * steps;
  const Int128 numerator = Int128(2) * first * minorDelta + steps;
  auto offset = static_cast<qint64>(numerator / denominator);
  qint64 remainder = static_cast<qint64>(numerator % denominator);
  if (remainder < 0) {  // floor, not toward zero
    remainder += denominator;
    --offset;
  }
  const qint64 increment = 2 * minorDelta;  // |increment| <= denominator: one carry at most
  const QRgb color = pen_.rgb();
  bool drew = false;
  for (qint64 i = first; i < last; ++i) {
    const qint64 major = major0 + direction * i;
    const qint64 minor = minor0 + offset;
    if (minor >= INT_MIN && minor <= INT_MAX) {
      if (xMajor) {
        drew |= Plot(int(major), int(minor), color, blocks);
      } else {
        drew |= Plot(int(minor), int(major), color, blocks);
      }
    }
    remainder += increment;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
    } else if (remainder < 0) {
      remainder += denominator;
      --offset;
    }
  }
  return drew;
}

void ChartCanvas::DrawText(QPainter& painter, const QFont& font, const QRect& box,
                           const QString& text) const {
  if (painter.font() != font) painter.setFont(font);
  painter.fillRect(box, brush_);
  // Digits stay inside their advance; only the height needs the clip.
  painter.setClipRect(box);
  painter.drawText(box.left(), box.top() + QFontMetrics(font).ascent(), text);
  painter.setClipping(false);
}

const QImage& ChartCanvas::Label(const QString& text, int width) {
  // The bitmap's labels are crisp (no antialiasing, whole-pixel glyphs) and clipped to their
  // box, so a label drawn once into a box of its own and copied from there is the same pixels.
  QString key = text;
  key += QChar(u'\0') + QString::number(brush_.rgb()) + u'/' + QString::number(textColor_.rgb());
  const auto found = labels_.find(key);
  if (found != labels_.end()) return found->second;
  if (labels_.size() >= kMaxLabels) labels_.clear();
  QImage label(width, fontHeight_, image_.format());
  {
    QPainter painter(&label);
    painter.setPen(textColor_);
    DrawText(painter, font_, label.rect(), text);
  }
  return labels_.emplace(std::move(key), std::move(label)).first->second;
}

int ChartCanvas::TextWidth(const QString& text) const {
  const auto found = widths_.find(text);
  if (found != widths_.end()) return found->second;
  if (widths_.size() >= kMaxLabels) widths_.clear();
  return widths_.emplace(text, metrics_.horizontalAdvance(text)).first->second;
}

void ChartCanvas::TextOut(int x, int y, const QString& text) {
  Stroke();
  const int width = TextWidth(text);
  // Positions come from the pixel mapping and may lie far outside the image, near the int limits.
  const qint64 right = qint64(x) + width;
  const qint64 bottom = qint64(y) + fontHeight_;
  if (x < image_.width() && right > 0 && y < image_.height() && bottom > 0) {
    const QRect box(x, y, width, fontHeight_);
    if (log_) {
      log_->push_back({CanvasOperation::Kind::Text, box, {}, {}, brush_, textColor_, text});
    }
    Painter(image_, painter_).drawImage(box.topLeft(), Label(text, width));
    // On a dense screen the label is drawn again at its resolution, in the same box.
    if (!device_.isNull()) {
      DrawText(Painter(device_, devicePainter_), deviceFont_, ToDevice(box), text);
    }
  }
  position_ = {int(qMin<qint64>(right, INT_MAX)), y};
  exactPosition_ = position_;
}

}  // namespace korvane
