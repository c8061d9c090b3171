// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace korvane {

// What can be wrong with a design file, on opening or on saving.
enum class DesignFileProblem {
  CannotRead,    // the system refused: detail is its reason
  NotAFile,      // a folder, a device, a pipe
  TooLarge,      // over kMaxDesignFileBytes
  NotUtf8,       //
  Empty,         // nothing but blanks
  Truncated,     // valid as far as it goes, but it stops early
  NotJson,       // detail: the byte (from 1) near which reading stopped
  NotADesign,    // JSON, but not of this format
  NoVersion,     //
  BadVersion,    // not a whole number from 1 up
  NewerVersion,  // detail: the version found
  NotAnObject,   // detail: the key at fault, "fields" or "analysis"
  NotAText,      // detail: the key at fault, such as "fields.Pc25"
  BadLoadCurve,  // a load's impedance curve that is not one: detail is where, such as
                 // "analysis.load_curves[2].points[5]"
  CannotSave,    // the system refused: detail is its reason
  TooLargeToSave,
};

struct DesignFileError {
  DesignFileProblem problem = DesignFileProblem::CannotRead;
  QString detail;
  // The file as the user knows it (native separators); empty while only its bytes are known.
  QString file;

  // The message for the user, in the language in use, naming the file and what is wrong.
  QString Message() const;

  friend bool operator==(const DesignFileError&, const DesignFileError&) = default;
};

}  // namespace korvane
