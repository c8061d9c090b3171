// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speaker/plainnumber.h"

#include <charconv>
#include <cmath>

namespace korvane {

std::optional<double> PlainNumber(QByteArrayView text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  // from_chars takes neither a sign after the one above nor blanks, and reads "inf" and "nan",
  // which no measurement holds.
  if (begin == end || !(*begin == '-' || *begin == '.' || (*begin >= '0' && *begin <= '9'))) {
    return std::nullopt;
  }
  double value = 0;
  const auto [at, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace korvane
