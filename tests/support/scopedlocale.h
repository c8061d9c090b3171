// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

// Switches the user's number format for one test: the decimal separator is read at every
// conversion, so the program sees the change at once.
class ScopedLocale final {
 public:
  explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedLocale() { QLocale::setDefault(QLocale::c()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  static QLocale Comma() { return QLocale(QLocale::German, QLocale::Germany); }
};
