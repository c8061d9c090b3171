// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace korvane::test {

// The program's error messages, written out here once and independently of the code that raises
// them, so that a changed message is caught.
inline const QString kDivideByZero = QStringLiteral("0 による浮動小数点数除算");
inline const QString kInvalid = QStringLiteral("不正な浮動小数点数演算命令");
inline const QString kOverflow = QStringLiteral("浮動小数点数のオーバーフロー");

// The conversion error for a text that is not a number, quoting it exactly as typed.
inline QString NotANumber(const QString& text) {
  return QStringLiteral("'") + text + QStringLiteral("' は浮動小数点数ではありません");
}

// What the error box shows for a message: all the program's messages end in a Japanese character
// and so get a full stop.
inline QString InBox(const QString& message) {
  return message + QStringLiteral(".");
}

// The message of the error a step raises, or an empty text when it runs through.
QString ErrorOf(const std::function<void()>& step);

}  // namespace korvane::test
