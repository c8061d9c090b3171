// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calcerror.h"

#include <QCoreApplication>

// Every message about a conversion or the arithmetic is here.
namespace korvane {

QString CalcError::Message() const {
  switch (problem_) {
    case CalcProblem::NotANumber:
      return QCoreApplication::translate("CalcError", "'%1' は浮動小数点数ではありません")
          .arg(detail_);
    case CalcProblem::DivideByZero:
      return QCoreApplication::translate("CalcError", "0 による浮動小数点数除算");
    case CalcProblem::InvalidOperation:
      return QCoreApplication::translate("CalcError", "不正な浮動小数点数演算命令");
    case CalcProblem::Overflow:
      return QCoreApplication::translate("CalcError", "浮動小数点数のオーバーフロー");
  }
  return QString();
}

}  // namespace korvane
