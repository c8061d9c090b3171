// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

namespace korvane {

// The part of the segment inside the box, edges included (Liang-Barsky), or nullopt when none of
// it is. An end that lies inside comes back exactly as given, so a caller can tell an end that
// was cut from one that was not; a cut end is p1 + t·(p2 − p1), as QLineF::pointAt gives it.
// Points far outside, from near one end of the pixel range to the other, are cut without
// overflow: only their difference is taken.
std::optional<QLineF> ClipSegment(const QLineF& segment, const QRectF& box);

}  // namespace korvane
