// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/calcerror.h"

namespace korvane {

CalcError CalcError::NotANumber(const QString& text) {
  return CalcError(QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
}

CalcError CalcError::DivideByZero() {
  return CalcError(QStringLiteral("0 による浮動小数点数除算"));
}

CalcError CalcError::InvalidOperation() {
  return CalcError(QStringLiteral("不正な浮動小数点数演算命令"));
}

CalcError CalcError::Overflow() {
  return CalcError(QStringLiteral("浮動小数点数のオーバーフロー"));
}

}  // namespace korvane
