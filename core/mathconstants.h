// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <numbers>

#include "core/real.h"

namespace korvane {

// π, to the precision each computation carries.
inline constexpr double kPi = std::numbers::pi;
inline constexpr Extended kPiExtended = std::numbers::pi_v<Extended>;

}  // namespace korvane
