// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>

namespace korvane {

// The one failure the chart and the figures raise: a text that is not a number, or an arithmetic
// failure. It carries the message shown to the user; the application shell turns it into the
// error box, the chart never shows anything itself.
class CalcError final : public std::exception {
 public:
  explicit CalcError(QString message) : message_(std::move(message)) {}

  const QString& Message() const { return message_; }
  const char* what() const noexcept override { return "korvane::CalcError"; }

  static CalcError NotANumber(const QString& text);
  static CalcError DivideByZero();
  static CalcError InvalidOperation();
  static CalcError Overflow();

 private:
  QString message_;
};

}  // namespace korvane
