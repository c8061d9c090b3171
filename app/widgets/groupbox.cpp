// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/groupbox.h"

#include <QPainter>
#include <QStyle>

namespace korvane {

// Paints a group box through a cached image. Each paint gathers the current inputs into a Look and
// compares it with the one stored at the last drawing; a difference, or no stored Look, renders
// the image anew before it is copied to the widget.
GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the backdrop too
}

bool GroupBox::Look::operator==(const Look& other) const {
  const QStyleOptionGroupBox& a = option;
  const QStyleOptionGroupBox& b = other.option;
  return style == other.style && backdrop == other.backdrop && ratio == other.ratio &&
         font == other.font && a.rect == b.rect && a.state == b.state &&
         a.direction == b.direction && a.palette == b.palette &&
         a.palette.resolveMask() == b.palette.resolveMask() && a.text == b.text &&
         a.textAlignment == b.textAlignment && a.textColor == b.textColor &&
         a.lineWidth == b.lineWidth && a.midLineWidth == b.midLineWidth &&
         a.features == b.features && a.subControls == b.subControls &&
         a.activeSubControls == b.activeSubControls;
}

GroupBox::Look GroupBox::CurrentLook() const {
  Look look;
  initStyleOption(&look.option);
  look.font = font();
  const QWidget* under = parentWidget();
  look.backdrop = under ? under->palette().brush(under->backgroundRole()) : palette().window();
  look.style = style();
  look.ratio = devicePixelRatioF();
  return look;
}

void GroupBox::paintEvent(QPaintEvent*) {
  Look look = CurrentLook();
  if (!drawn_ || !(*drawn_ == look)) {
    // As QGroupBox paints itself, with the painter set up as it is on the widget.
    picture_ = QImage(size() * look.ratio, QImage::Format_RGB32);
    // The image is sized in device pixels but painted in logical ones: at ratio 1.5, a 200 by 100
    // box gets a 300 by 150 image.
    picture_.setDevicePixelRatio(look.ratio);
    QPainter painter(&picture_);
    painter.fillRect(rect(), look.backdrop);
    painter.setPen(palette().color(foregroundRole()));
    painter.setBrush(palette().brush(backgroundRole()));
    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
    style()->drawComplexControl(QStyle::CC_GroupBox, &look.option, &painter, this);
    // Stored only after drawing, since the style reads look.option until then.
    drawn_ = std::move(look);
  }
  QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace korvane
