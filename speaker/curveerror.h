// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace korvane {

// What can be wrong with an impedance file, on opening or reading.
enum class ImpedanceFileProblem {
  CannotRead,            // the system refused: detail is its reason
  NotAFile,              // a folder, a device, a pipe
  TooLarge,              // over kMaxImpedanceFileBytes
  TooManyPoints,         // over kMaxImpedancePoints data lines
  NoPoints,              // no data line at all (empty, or comments and headers alone)
  NotANumber,            // a data line's column is not a number: detail is the text
  TooFewColumns,         // a data line of one column
  NoPhase,               // a data line of two columns: frequency and |Z| without the phase
  FrequencyNotPositive,  // 0 Hz or below
  FrequencyNotRising,    // not above the previous point's
  MagnitudeNotPositive,  // |Z| of 0 or below
  PhaseOutOfRange,       // |φ| over 90°: measurement noise, no impedance of a passive load
};

struct ImpedanceFileError {
  ImpedanceFileProblem problem = ImpedanceFileProblem::CannotRead;
  QString file;  // the file as the user knows it; empty while only its bytes are known
  int line = 0;  // the line at fault, from 1; 0 for the file as a whole
  QString detail;

  // The message for the user, in the language in use, naming the file and the line.
  QString Message() const;

  friend bool operator==(const ImpedanceFileError&, const ImpedanceFileError&) = default;
};

// What can be wrong with a Thiele-Small model's text, such as
// "Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30".
enum class ThieleSmallProblem {
  Empty,            // no parameter at all
  NotAnAssignment,  // a part without '=': detail is the part
  UnknownName,      // parameter is the name as written
  Repeated,         // a parameter given twice
  NotANumber,       // detail is the value as written
  NotPositive,      // a value that must be above zero (Le may be zero)
  Missing,          // a parameter the model needs: Re, fs, Qms, Qes; Vas and Vb for a box; fb
  UnknownBox,       // box is none of free, closed, vented: detail is the value
  NotForThisBox,    // Vas, Vb or fb given where the box does not use them
};

struct ThieleSmallError {
  ThieleSmallProblem problem = ThieleSmallProblem::Empty;
  QString parameter;  // the parameter at fault, as the model's text names it ("Qes")
  QString detail;

  // The message for the user, in the language in use, naming the parameter.
  QString Message() const;

  friend bool operator==(const ThieleSmallError&, const ThieleSmallError&) = default;
};

}  // namespace korvane
