// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/jsonwriting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace korvane {

QByteArray JsonString(const QString& text) {
  // Qt's own escaping, taken from a one-element array.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

QByteArray JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray JsonBool(bool value) {
  return value ? "true" : "false";
}

}  // namespace korvane
