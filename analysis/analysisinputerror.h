// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace korvane::analysis_messages {

// Every message the analysis gives about its inputs, in one place. Conversion and arithmetic
// failures keep the messages the rest of the program gives (CalcError).

// The phase angle |φ| outside 0 to 89.9 degrees.
QString PhaseOutOfRange();
// N devices per half that is not a whole number of at least 1.
QString DevicesNotWhole();
// Some of the four second-breakdown texts filled in and some left empty.
QString SecondBreakdownPartlyFilled();
// A second-breakdown voltage or current that is not above zero.
QString SecondBreakdownNotPositive();
// Two second-breakdown points that do not give a line falling toward higher voltages.
QString SecondBreakdownNotFalling();
// A negative second-breakdown derating k.
QString SecondBreakdownDeratingNegative();
// Design inputs the output-stage model has no meaning for.
QString VsatNegative();
QString VccNotAboveVsat();
QString SupplyRoNegative();
QString LoadNegative();

}  // namespace korvane::analysis_messages
