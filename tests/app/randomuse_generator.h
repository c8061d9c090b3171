// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <random>

// The random-use run's generator: seeded dice that replay the same everywhere, and the texts a
// user types into the number fields.

namespace korvane::test {

// Draws from std::mt19937 by hand: the standard distributions differ between library vendors,
// and a seed must replay the same run everywhere.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Uniform in [0, n), without modulo bias.
  int Below(int n) {
    const std::uint64_t range = std::uint64_t(1) << 32;
    const std::uint64_t limit = range - range % std::uint64_t(n);
    for (;;) {
      const std::uint64_t r = engine_() & 0xFFFFFFFFu;
      if (r < limit) return int(r % std::uint64_t(n));
    }
  }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int p) { return Below(100) < p; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(int(N))];
  }

 private:
  std::mt19937 engine_;
};

// The decimal separator of the current notation.
QChar Separator();

// A figure a user of the program might really type, in the local notation.
QString SensibleText(Dice& dice);

// What users type into a number field: mostly sensible figures, then every way of getting one
// wrong, the edges of the double range, and plain junk. ASCII only: that is all QTest can type.
QString RandomText(Dice& dice);

}  // namespace korvane::test
