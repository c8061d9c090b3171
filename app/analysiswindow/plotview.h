// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "plot/plotscene.h"
#include "plot/scenelabels.h"

namespace korvane {

// Shows a chart drawn with QPainter in the widget's own pixels at its device pixel ratio, so it is
// sharp on any screen, and reports the pointer over it. The scene is built by the owner's
// function for the widget's size, once per size and data, and painted on every paint event.
class PlotView final : public QWidget {
  Q_OBJECT

 public:
  using Builder = std::function<PlotScene(QSizeF size, const QFont& font)>;

  explicit PlotView(QWidget* parent = nullptr);

  void SetBuilder(Builder builder);
  // The data behind the scene changed: build it again and repaint.
  void Invalidate();
  // A scene built elsewhere (with the figures, off the window's thread) for this chart: taken if
  // it was built for the chart's present size and font, else the chart builds its own when painted.
  void Offer(PlotScene scene);
  // The scene for the current size, built now if need be.
  const PlotScene& Scene();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The pointer over the widget, in its logical pixels; nullopt once it has left.
  void PointerMoved(std::optional<QPointF> position);
  // The chart was moved or resized in its window: a pointer at rest is now over another point.
  void Placed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Builder builder_;
  std::optional<PlotScene> scene_;
  SceneLabels labels_;  // the labels of the last paints, kept laid out
};

}  // namespace korvane
