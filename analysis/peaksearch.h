// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/real.h"

namespace korvane {

// The shape every worst case of one half cycle reduces to (see MODEL.md, "The half-cycle
// maximum"): with u the angle since the current's zero crossing, 0 ≤ u ≤ π,
//   s(u) = sin u · w(u)^n,   w(u) = α − β·sin(u + ψ),
// where w is the device's Vce, sin u is its current in units of the peak, and n > 0 weighs
// voltage against current (1 for dissipation, the slope of the second-breakdown line for that).
// It needs 0 ≤ β ≤ α (so w ≥ 0 all through the half cycle), α > 0 and |ψ| < π/2.
struct HalfCycleShape {
  Extended alpha = 0;
  Extended beta = 0;
  Extended psi = 0;
  Extended n = 1;

  // ln s(u); −∞ where s is 0.
  Extended LogAt(Extended u) const;
};

// The angle in [0, π] where s is largest. Every interior maximum of s is a zero of the
// trigonometric polynomial T(u) = α·cos u − γ·sin(2u + ψ) − δ (γ and δ in MODEL.md); the search
// isolates every zero of T with bounds on |T'| and |T''| that hold everywhere, so none is missed,
// and finds each to a few units in a double's last place. s there is s's maximum to within about
// 1e-17 relative for the dissipation (MODEL.md gives the bound), before rounding to a double.
Extended ArgMaxOnHalfCycle(const HalfCycleShape& shape);

}  // namespace korvane
