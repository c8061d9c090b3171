// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/derating.h"

#include <cmath>

#include "core/designparams.h"
#include "core/numbertext.h"
#include "core/real.h"

namespace korvane {

namespace {
constexpr double kRatingTemperature = 25;  // °C, where Pc25 is rated
}  // namespace

void UpdateDeratedPc(TDesignParams& params) {
  const double pc25 = params.Read(DesignInput::Pc25);
  const double rthJC = params.Read(DesignInput::RthJC);
  // The junction temperature at which the device reaches its rating with the case at 25 °C.
  const double tj = (Real(pc25) * rthJC + kRatingTemperature).ToDouble();
  const double tempLimit = params.Read(DesignInput::TempLimit);
  // Whole degrees of headroom, truncated toward zero. Kept as a whole number rather than an int,
  // so a rating of ten or more digits still gives its true figure.
  const Real headroom = Real::FromExtended(std::trunc((Real(tj) - tempLimit).Value()));
  // RthJC is read a second time, after TempLimit, in the order the derating takes its inputs.
  // Nothing can change the field between the two reads and the first one succeeded, so this one
  // gives the same value and never raises an error of its own.
  const double rthJCForSum = params.Read(DesignInput::RthJC);
  const double rthCA = params.Read(DesignInput::RthCA);
  const double derated = (headroom / (Real(rthJCForSum) + rthCA)).ToDouble();
  params.SetDeratedPcText(FormatNumber(derated));
}

}  // namespace korvane
