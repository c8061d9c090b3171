// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

#include "speaker/curveerror.h"
#include "speaker/impedancecurve.h"

namespace korvane {

// A measurement program's export is some kilobytes; a file over 1 MiB or with more data lines than
// this is not one, and is refused before its numbers are read.
inline constexpr qsizetype kMaxImpedanceFileBytes = qsizetype(1) << 20;
inline constexpr int kMaxImpedancePoints = 100000;

using CurveOrError = std::variant<ImpedanceCurve, ImpedanceFileError>;

// Reads an impedance curve from a text export's bytes: one point a line, frequency (Hz), |Z| (Ω)
// and phase (degrees), further columns ignored. Lines may end in LF, CR LF or CR; a leading UTF-8
// byte order mark is skipped. Blank lines, comments (a line starting with '*', '#', ';' or '/')
// and headers (a line starting with anything but a number) are passed over wherever they stand.
// Columns are separated by blanks, tabs, commas or semicolons; where a line's separator is a
// semicolon or a tab a comma inside a number is its decimal separator. The error names `file`
// and the line.
CurveOrError ImpedanceCurveFromText(const QByteArray& bytes, const QString& file = QString());

// Opens an impedance file: it must be a regular file (a pipe could block for ever) of at most
// kMaxImpedanceFileBytes. `file` is how the error names it (the path with native separators when
// empty).
CurveOrError OpenImpedanceFile(const QString& path, const QString& file = QString());

}  // namespace korvane
