// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgettext.h"

#include <QLabel>
#include <QLineEdit>

namespace korvane {

namespace {
// Writes texts and widens labels whose width is free: Fit takes a label 80 wide to 120 for a hint
// of 120, but leaves it at 80 for 50.
void Fit(QLabel& label) {
  const int wanted = label.sizeHint().width();
  if (label.width() < wanted) label.resize(wanted, label.height());
}
}  // namespace

void WriteField(QLineEdit& field, const QString& text) {
  field.setText(text);
  field.setCursorPosition(0);
}

bool IsFixedSize(const QLabel& label) {
  return label.minimumWidth() == label.maximumWidth();
}

void WriteLabel(QLabel& label, const QString& text) {
  // Set before Fit, which measures the label's current text.
  label.setText(text);
  if (IsFixedSize(label)) {
    label.setToolTip(text);
  } else {
    Fit(label);
  }
}

void FitLabels(QWidget& window) {
  // The search is recursive, so labels nested in panels count too.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!IsFixedSize(*label)) Fit(*label);
  }
}

}  // namespace korvane
