// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/spinbutton.h"

#include <QToolButton>

#include <algorithm>

namespace korvane {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  for (QToolButton* button : {up_, down_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);  // held down, it keeps stepping
    button->setIconSize(QSize(7, 7));
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setObjectName(QStringLiteral("up"));
  down_->setObjectName(QStringLiteral("down"));
  connect(up_, &QToolButton::clicked, this, &SpinButton::StepUp);
  connect(down_, &QToolButton::clicked, this, &SpinButton::StepDown);
}

void SpinButton::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = std::clamp(position_, minimum_, maximum_);
}

void SpinButton::SetIncrement(int increment) {
  increment_ = increment;
  // A screen reader names each arrow by the step it makes.
  up_->setAccessibleName(QStringLiteral("+%1").arg(increment));
  down_->setAccessibleName(QStringLiteral("-%1").arg(increment));
}

void SpinButton::SetPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
}

void SpinButton::Step(int delta) {
  const int next = std::clamp(position_ + delta, minimum_, maximum_);
  if (next == position_) return;
  position_ = next;
  emit Stepped(position_);
}

void SpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_spinbutton.cpp"  // NOLINT(bugprone-suspicious-include)
