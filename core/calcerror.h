// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace korvane {

// What went wrong in a conversion or in the arithmetic.
enum class CalcProblem {
  NotANumber,        // detail: the text as typed
  DivideByZero,      //
  InvalidOperation,  // 0 / 0, the root of a negative number, a NaN
  Overflow,          // a result or a text beyond the double range
};

// The one failure the chart and the figures raise. It carries what went wrong and words it for
// the user; the application shell turns it into the error box, the chart never shows anything
// itself.
class CalcError final : public std::exception {
 public:
  explicit CalcError(CalcProblem problem, QString detail = QString())
      : problem_(problem), detail_(std::move(detail)) {}

  CalcProblem Problem() const { return problem_; }
  const QString& Detail() const { return detail_; }
  // The message for the user, in the language in use.
  QString Message() const;
  const char* what() const noexcept override { return "korvane::CalcError"; }

  static CalcError NotANumber(const QString& text) {
    return CalcError(CalcProblem::NotANumber, text);
  }
  static CalcError DivideByZero() { return CalcError(CalcProblem::DivideByZero); }
  static CalcError InvalidOperation() { return CalcError(CalcProblem::InvalidOperation); }
  static CalcError Overflow() { return CalcError(CalcProblem::Overflow); }

 private:
  CalcProblem problem_;
  QString detail_;
};

}  // namespace korvane
