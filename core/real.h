// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace korvane {

// Intermediates carry a 64-bit significand where the platform has one (x86-64: the 80-bit
// format); values are rounded to double only where a figure is stored or shown.
using Extended = long double;

// A number in the middle of a computation. Every operation that can fail is checked here, at the
// operation, and raises the CalcError the user sees: floating point never traps in C++.
class Real {
 public:
  constexpr Real(double v) : v_(v) {}  // NOLINT(google-explicit-constructor): inputs mix freely
  constexpr Real(int v) : v_(v) {}     // NOLINT(google-explicit-constructor)

  friend Real operator+(Real a, Real b) { return Checked(a.v_ + b.v_); }
  friend Real operator-(Real a, Real b) { return Checked(a.v_ - b.v_); }
  friend Real operator*(Real a, Real b) { return Checked(a.v_ * b.v_); }
  friend Real operator/(Real a, Real b);

  // Square root; a negative operand is an invalid operation.
  friend Real Sqrt(Real a);

  // Rounds to a double; a value beyond the double range is an overflow.
  double ToDouble() const;

  constexpr Extended Value() const { return v_; }
  static Real FromExtended(Extended v) { return Checked(v); }

 private:
  struct Raw {};
  constexpr Real(Extended v, Raw) : v_(v) {}
  static Real Checked(Extended v);

  Extended v_;
};

// Truncation toward zero to a pixel. Values beyond the int range saturate: a pixel that far off
// the image is clipped all the same, and C++ leaves the plain conversion undefined.
int TruncToInt(double v);

}  // namespace korvane
