// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <utility>
#include <variant>

#include "core/analysistexts.h"
#include "core/calcerror.h"
#include "core/designparams.h"

namespace korvane {

// Which text a failed read came from, so that a window can mark its field.
using AnalysisField = std::variant<DesignInput, AnalysisInput>;

// What can be wrong with a text the analysis reads, beyond its not being a number.
enum class AnalysisInputProblem {
  PhaseOutOfRange,                  // φ outside −89.9 to 89.9 degrees
  DevicesNotWhole,                  // N not a whole number of at least 1
  SecondBreakdownPartlyFilled,      // some of V1, I1, V2, I2 filled in and some left empty
  SecondBreakdownNotPositive,       // a second-breakdown voltage or current not above zero
  SecondBreakdownNotFalling,        // two points not on a line falling toward higher voltages
  SecondBreakdownNotSteep,          // a line falling no faster than Vce·Ic = constant: n ≤ 1
  SecondBreakdownDeratingNegative,  // k below zero
  MainsTolOutOfRange,               // t outside 0 to 100 %
  RegulatedNotAFlag,                // neither "0" nor "1"
  EmitterReNegative,                //
  IqNegative,                       //
  DvbeNegative,                     //
  OverdriveOutOfRange,              // outside 0 to 40 dB
  RthCsNegative,                    //
  RthSaNegative,                    //
  ChannelsNotWhole,                 // not a whole number of at least 1
  TjDesignNotAboveAmbient,          // a design Tj at or below TempLimit
  TjDesignAboveTjMax,               // a design Tj above Pc25·RthJC + 25
  VsatNegative,                     //
  VccNotAboveVsat,                  //
  SupplyRoNegative,                 //
  LoadNegative,                     //
  ZthNotPairs,                      // a list that is not "a:b" pairs between ',' or ';'
  ZthPointsCount,                   // fewer than 3 or more than 12 points
  ZthPointsTimes,                   // a time not above zero, or not above the one before
  ZthPointsFraction,                // r outside 0 (excluded) to 1, or falling
  ZthFosterCount,                   // fewer than 1 or more than 6 elements
  ZthFosterNotPositive,             // an R below zero or a τ not above zero
  ZthFosterSum,                     // Σ R more than 1 % away from RthJC
  ZthBothGiven,                     // points and a network both given
  FreqOutOfRange,                   // f outside 0.1 Hz to 100 kHz
  IlimNotPositive,                  //
  TLimitNotPositive,                //
  IlimWithoutTime,                  // a current limit without its response time
  TimeWithoutIlim,                  // a response time without its current limit
};

// A text that does not parse or is out of range for the analysis: the text it is about, and what
// is wrong with it, either a problem of the analysis's own or the conversion error, worded as
// everywhere else in the program.
class AnalysisInputError final : public std::exception {
 public:
  AnalysisInputError(AnalysisField field, std::variant<AnalysisInputProblem, CalcError> cause)
      : field_(field), cause_(std::move(cause)) {}

  AnalysisField Field() const { return field_; }
  const std::variant<AnalysisInputProblem, CalcError>& Cause() const { return cause_; }
  // The message for the user, in the language in use.
  QString Message() const;
  const char* what() const noexcept override { return "korvane::AnalysisInputError"; }

 private:
  AnalysisField field_;
  std::variant<AnalysisInputProblem, CalcError> cause_;
};

}  // namespace korvane
