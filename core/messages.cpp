// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/messages.h"

namespace korvane {

QString ErrorBoxText(const QString& message) {
  // '!' sorts below '.', '?' above it: "Why?" becomes "Why?."; an empty message becomes ".".
  if (!message.isEmpty() && message.back() <= QChar(u'.')) return message;
  return message + u'.';
}

QString AsSentence(QString message) {
  // An empty message has no first character to index.
  if (!message.isEmpty()) message[0] = message[0].toUpper();
  return message;
}

}  // namespace korvane
