// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/plotview.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvane {

// Mouse tracking is needed for PointerMoved: without it Qt sends move events only while a button
// is held down.
PlotView::PlotView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the scene paints every pixel
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlotView::SetBuilder(Builder builder) {
  builder_ = std::move(builder);
  Invalidate();
}

// Only drops the scene and asks for a repaint. The builder runs at the next Scene() call, so
// several calls before one paint cost one build.
void PlotView::Invalidate() {
  scene_.reset();
  update();
}

void PlotView::Offer(PlotScene scene) {
  // The old scene goes even when the offer is refused, because its data may be out of date. The
  // paint that follows then builds a new one.
  scene_.reset();
  if (scene.size == QSizeF(size()) && scene.font == font()) scene_ = std::move(scene);
  update();
}

const PlotScene& PlotView::Scene() {
  if (!scene_) {
    const QSizeF area(size());
    if (builder_) {
      scene_ = builder_(area, font());
    } else {
      // With no builder set, an empty scene covering the whole widget is kept until something
      // resets it, as SetBuilder does.
      scene_ = PlotScene{area, QRectF(QPointF(0, 0), area), font(), {}, {}, {}, {}, {}, {}};
    }
  }
  return *scene_;
}

QSize PlotView::sizeHint() const {
  return {480, 360};
}

QSize PlotView::minimumSizeHint() const {
  return {200, 150};
}

void PlotView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintScene(painter, Scene(), &labels_);
}

void PlotView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Dropped before Placed is emitted, so a slot that asks for Scene() gets one for the new size.
  scene_.reset();
  emit Placed();
}

void PlotView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  emit Placed();
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  emit PointerMoved(event->position());
}

void PlotView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit PointerMoved(std::nullopt);
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_plotview.cpp"  // NOLINT(bugprone-suspicious-include)
