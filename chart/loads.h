// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <array>
#include <cstddef>
#include <tuple>

#include "chart/colors.h"
#include "chart/designparams.h"

namespace korvane {

// The assumed loads, in the order every computation takes them: each one a design input, its load
// line drawn and its caption written in its own colour. A load of 0 is none.
struct Load {
  DesignInput input;
  QColor color;
};

inline const std::array<Load, 3> kLoads{{
    {DesignInput::Rl1, colors::kGreen},
    {DesignInput::Rl2, colors::kFuchsia},
    {DesignInput::Rl3, colors::kMaroon},
}};

inline constexpr std::size_t kLoadCount = std::tuple_size_v<decltype(kLoads)>;

}  // namespace korvane
