// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/knownerrors.h"

#include "core/calcerror.h"

namespace korvane::test {

QString ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const CalcError& error) {
    return error.Message();
  }
  return QString();
}

}  // namespace korvane::test
