// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calcerror.h"
#include "tests/support/knownerrors.h"
#include "tests/support/scopedlanguage.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct WordingCase {
  CalcProblem problem;
  QString detail;
  QString text;
};

TEST(CalcError, EachProblemWordedExactly) {
  const WordingCase cases[] = {
      {CalcProblem::NotANumber, QStringLiteral("3O"),
       QStringLiteral("'3O' は浮動小数点数ではありません")},
      // The text as typed, blanks and all; an empty one is quoted empty.
      {CalcProblem::NotANumber, QStringLiteral(" 1,5 "),
       QStringLiteral("' 1,5 ' は浮動小数点数ではありません")},
      {CalcProblem::NotANumber, QString(), QStringLiteral("'' は浮動小数点数ではありません")},
      // What QString::arg would take for its own markers stays as typed.
      {CalcProblem::NotANumber, QStringLiteral("%1%2"),
       QStringLiteral("'%1%2' は浮動小数点数ではありません")},
      {CalcProblem::DivideByZero, QString(), test::kDivideByZero},
      {CalcProblem::InvalidOperation, QString(), test::kInvalid},
      {CalcProblem::Overflow, QString(), test::kOverflow},
  };
  for (const WordingCase& c : cases) {
    EXPECT_EQ(CalcError(c.problem, c.detail).Message(), c.text) << c.text.toStdString();
  }
}

// English where it is chosen, with the text as typed; Japanese again once it is.
TEST(CalcError, WordedInTheLanguageInUse) {
  const CalcError notANumber = CalcError::NotANumber(QStringLiteral("3O"));
  {
    const ScopedEnglish english;
    EXPECT_EQ(notANumber.Message(), QStringLiteral("'3O' is not a valid floating point value"));
    EXPECT_EQ(CalcError::DivideByZero().Message(),
              QStringLiteral("Floating point division by zero"));
  }
  EXPECT_EQ(notANumber.Message(), QStringLiteral("'3O' は浮動小数点数ではありません"));
}

}  // namespace
}  // namespace korvane
