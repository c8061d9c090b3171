// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <variant>

#include "designfile/designfile.h"
#include "tests/support/scopedlocale.h"

namespace korvane::testing {

using ::ScopedLocale;

// The design read, or a test failure showing the error's message.
inline Design Opened(const DesignOrError& result) {
  if (const auto* error = std::get_if<DesignFileError>(&result)) {
    ADD_FAILURE() << "refused: " << error->Message().toStdString();
    return Design();
  }
  return std::get<Design>(result);
}

// The error, or a failed test for a design that was accepted.
inline DesignFileError Refused(const DesignOrError& result) {
  if (const auto* error = std::get_if<DesignFileError>(&result)) return *error;
  ADD_FAILURE() << "accepted";
  return DesignFileError{};
}

// A design file's text as a person would write it: the header, then the members given.
inline QByteArray FileWith(const char* members) {
  return QByteArray(R"({"format": "korvane-design", "version": 1)") +
         (members[0] != '\0' ? QByteArray(", ") + members : QByteArray()) + "}";
}

}  // namespace korvane::testing
