// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms/chartimage.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace korvane {

ChartImage::ChartImage(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
}

void ChartImage::SetImage(const QImage& image, const QImage& deviceImage) {
  image_ = image;
  deviceImage_ = deviceImage;
  update();
}

void ChartImage::paintEvent(QPaintEvent* /*event*/) {
  if (image_.isNull()) return;
  QPainter painter(this);
  if (deviceImage_.devicePixelRatio() == devicePixelRatioF()) {
    painter.drawImage(0, 0, deviceImage_);
  } else {
    // Moved to a screen of another density since the last redraw: whole pixels, never blurred.
    painter.drawImage(rect(), image_);
  }
}

namespace {
// The image pixel under the pointer: the one whose square holds it.
QPoint PixelAt(const QMouseEvent* event) {
  const QPointF at = event->position();
  return {int(std::floor(at.x())), int(std::floor(at.y()))};
}
}  // namespace

void ChartImage::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMoved(PixelAt(event));
}

void ChartImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(PixelAt(event))) emit Clicked();
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_chartimage.cpp"  // NOLINT(bugprone-suspicious-include)
