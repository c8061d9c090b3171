// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/real.h"

#include <cfloat>
#include <climits>

#include "core/calcerror.h"

namespace korvane {

Real Real::Checked(Extended v) {
  // Operands are always finite (inputs and stored values are checked), so a NaN can only come
  // from an invalid operation and an infinity only from an overflow.
  if (std::isnan(v)) throw CalcError::InvalidOperation();
  if (std::isinf(v)) throw CalcError::Overflow();
  return Real(v, Raw{});
}

Real operator/(Real a, Real b) {
  if (b.v_ == 0) {
    if (a.v_ == 0) throw CalcError::InvalidOperation();
    throw CalcError::DivideByZero();
  }
  return Real::Checked(a.v_ / b.v_);
}

Real Sqrt(Real a) {
  if (a.v_ < 0) throw CalcError::InvalidOperation();
  return Real::Checked(std::sqrt(a.v_));
}

double Real::ToDouble() const {
  const double d = static_cast<double>(v_);
  if (std::isinf(d)) throw CalcError::Overflow();
  return d;
}

int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace korvane
