// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

namespace korvane {

// Shows the chart's bitmap unscaled at its top-left corner, and reports the mouse over it. On a
// dense screen it shows the copy drawn at the screen's resolution.
class ChartImage final : public QWidget {
  Q_OBJECT

 public:
  explicit ChartImage(QWidget* parent = nullptr);

  void SetImage(const QImage& image, const QImage& deviceImage);
  const QImage& Image() const { return image_; }
  const QImage& DeviceImage() const { return deviceImage_; }

 signals:
  void MouseMoved(QPoint pixel);
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  QImage deviceImage_;
};

}  // namespace korvane
