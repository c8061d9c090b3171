#include "chartcanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <climits>

namespace korvane {

namespace {
constexpr int kLabelPointSize = 8;
}

QFont ChartFont() {
  QFont font(QStringLiteral("DejaVu Sans"), kLabelPointSize);
  // Crisp, repeatable pixels: the chart is a bitmap that is copied and compared as it is.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

ChartCanvas::ChartCanvas(QSize size)
    : image_(size, QImage::Format_RGB32), font_(ChartFont()) {
  image_.fill(colors::kWhite);
  fontHeight_ = QFontMetrics(font_, &image_).height();
}

ChartCanvas::~ChartCanvas() = default;

QPainter& ChartCanvas::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setFont(font_);
  }
  return *painter_;
}

void ChartCanvas::EndPainting() { painter_.reset(); }

const QImage& ChartCanvas::Image() {
  EndPainting();
  return image_;
}

void ChartCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  Painter().fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
}

void ChartCanvas::LineTo(int x, int y) {
  const QPoint end(x, y);
  // A line of no length draws nothing; skipping it keeps long runs of equal points cheap.
  if (end != position_) {
    QPainter& painter = Painter();
    QPen pen(pen_, 1, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(position_, end);
  }
  position_ = end;
}

int ChartCanvas::TextWidth(const QString& text) const {
  return QFontMetrics(font_, &image_).horizontalAdvance(text);
}

void ChartCanvas::TextOut(int x, int y, const QString& text) {
  const int width = TextWidth(text);
  // Positions come from the pixel mapping and may lie far outside the image, near the int limits.
  const qint64 right = qint64(x) + width;
  const qint64 bottom = qint64(y) + fontHeight_;
  if (x < image_.width() && right > 0 && y < image_.height() && bottom > 0) {
    QPainter& painter = Painter();
    const QRect box(x, y, width, fontHeight_);
    painter.fillRect(box, brush_);
    painter.setPen(textColor_);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  }
  position_ = {int(qMin<qint64>(right, INT_MAX)), y};
}

}  // namespace korvane
