// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>
#include <numbers>

#include "core/real.h"

namespace korvane {

// π, to the precision each computation carries.
inline constexpr double kPi = std::numbers::pi;
inline constexpr Extended kPiExtended = std::numbers::pi_v<Extended>;

// What a limit that does not apply, or a quotient over nothing, comes to.
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace korvane
