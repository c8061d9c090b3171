// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

#include "designfile/design.h"
#include "designfile/designfileerror.h"

class QSaveFile;

namespace korvane {

// A design as a file: JSON in UTF-8, described for users in designfile/FORMAT.md.
inline constexpr const char* kDesignFileFormat = "korvane-design";
inline constexpr int kDesignFileVersion = 1;
inline constexpr const char* kDesignFileSuffix = "kvd";
// A design is a few hundred bytes; anything over 1 MiB is not one, and is not read into memory.
inline constexpr qsizetype kMaxDesignFileBytes = qsizetype(1) << 20;

// Whether this version knows the key in that part of a design file.
bool IsKnownKey(DesignSection section, const QString& key);

using DesignOrError = std::variant<Design, DesignFileError>;

// Reads a design from a file's bytes. A leading UTF-8 byte order mark is allowed. Keys this
// version does not know are kept in the design; a known key with a value of the wrong type is an
// error. The error names `file` (may be empty).
DesignOrError DesignFromJson(const QByteArray& bytes, const QString& file = QString());

// The design as a file's bytes: UTF-8, indented, the keys in the documented order (the inputs in
// the order of their tables), then the unknown keys it carries. Missing inputs are left out, and
// the analysis block unless the design has one.
QByteArray DesignToJson(const Design& design);

// Opens a design file: it must be a regular file (a pipe could block for ever, a device never
// end) of at most kMaxDesignFileBytes.
DesignOrError OpenDesignFile(const QString& path);

// Saves the design, replacing the file only once every byte is written: on any failure the old
// file stays as it was and the error carries the system's reason.
std::optional<DesignFileError> SaveDesignFile(const QString& path, const Design& design);
// The same through a save file the caller made; tests pass one whose writes fail.
std::optional<DesignFileError> SaveDesignFile(QSaveFile& file, const Design& design);

}  // namespace korvane
