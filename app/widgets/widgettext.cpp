// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/widgettext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace korvane {

namespace {

// The width a label was laid out with, kept on it when its window first fits its labels.
const char* const kLaidOutWidth = "korvaneLaidOutWidth";

// The text's advance is all a plain one-line label needs (no frame, margin or indent); it is much
// cheaper than the label's full size hint, which lays the text out, and start-up fits every label.
void Fit(QLabel& label) {
  const int wanted = label.fontMetrics().horizontalAdvance(label.text());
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
  label.setText(text);
  if (IsFixedSize(label)) {
    label.setToolTip(text);
  } else {
    Fit(label);
  }
}

void FitLabels(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (IsFixedSize(*label)) continue;
    const QVariant laidOut = label->property(kLaidOutWidth);
    if (laidOut.isValid()) {
      label->resize(laidOut.toInt(), label->height());
    } else {
      label->setProperty(kLaidOutWidth, label->width());
    }
    Fit(*label);
  }
}

}  // namespace korvane
