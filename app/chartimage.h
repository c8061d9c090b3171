#pragma once

#include <QImage>
#include <QWidget>

namespace korvane {

// Shows the chart's bitmap unscaled at its top-left corner, and reports the mouse over it.
class ChartImage final : public QWidget {
  Q_OBJECT

 public:
  explicit ChartImage(QWidget* parent = nullptr);

  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

 signals:
  void MouseMoved(QPoint pixel);
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace korvane
