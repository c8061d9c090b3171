// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/digitsonly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

namespace korvane {

namespace {

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsTypedText(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool IsEditingShortcut(const QKeyEvent& key) {
  constexpr QKeySequence::StandardKey kShortcuts[] = {QKeySequence::Paste, QKeySequence::Copy,
                                                      QKeySequence::Cut,   QKeySequence::SelectAll,
                                                      QKeySequence::Undo,  QKeySequence::Redo};
  return std::any_of(std::begin(kShortcuts), std::end(kShortcuts),
                     [&key](QKeySequence::StandardKey shortcut) { return key.matches(shortcut); });
}

class DigitsOnlyFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Editing keys carry no printable text; the editing shortcuts (paste among them) pass
      // whatever text the platform attaches. Any other key that would insert a non-digit is
      // refused, whatever modifiers are held.
      if (IsTypedText(key->text()) && !AllDigits(key->text()) && !IsEditingShortcut(*key)) {
        return true;
      }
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
