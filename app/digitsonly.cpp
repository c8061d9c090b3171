// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "digitsonly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace korvane {

namespace {

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsTypedText(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

class DigitsOnlyFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Shortcuts (paste among them) carry Ctrl or Alt; editing keys carry no printable text.
      const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
      if (!shortcut && IsTypedText(key->text()) && !AllDigits(key->text())) return true;
    } else if (event->type() == QEvent::InputMethod) {
      // Text composed with an input method is typed text too.
      const auto* input = static_cast<QInputMethodEvent*>(event);
      if (!AllDigits(input->commitString())) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void MakeDigitsOnly(QLineEdit* field) {
  field->installEventFilter(new DigitsOnlyFilter(field));
}

}  // namespace korvane
