// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "core/designparams.h"

namespace korvane {

// The assumed loads, in the order every computation takes them: each one a design input. A load
// of 0 is none. The chart draws each one in its own colour (canvas/colors.h).
struct Load {
  DesignInput input;
};

inline constexpr std::array<Load, 3> kLoads{
    {{DesignInput::Rl1}, {DesignInput::Rl2}, {DesignInput::Rl3}}};

inline constexpr std::size_t kLoadCount = std::tuple_size_v<decltype(kLoads)>;

}  // namespace korvane
