// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/fieldmark.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace korvane {

namespace {

// Tints a field and records the mark in a dynamic property, which lets clearing skip fields that
// were never marked.
const QColor kMarkedField(255, 215, 215);
const char* const kInvalid = "invalid";

}  // namespace

void MarkInvalid(QWidget& field, const QString& reason) {
  QPalette palette = field.palette();
  palette.setColor(QPalette::Base, kMarkedField);
  field.setPalette(palette);
  field.setProperty(kInvalid, true);
  field.setAccessibleDescription(reason);
}

void ClearInvalid(QWidget& field) {
  if (!field.property(kInvalid).toBool()) return;
  // A default palette sets no colours of its own, so the field inherits them again.
  field.setPalette(QPalette());
  field.setProperty(kInvalid, false);
  field.setAccessibleDescription(QString());
}

}  // namespace korvane
