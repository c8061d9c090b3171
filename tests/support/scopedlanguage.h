// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translations/language.h"

// Speaks English for one test, then Japanese again: texts are translated as they are made, so
// the program's words change at once.
class ScopedEnglish final {
 public:
  ScopedEnglish() { korvane::UseLanguage(korvane::Language::English); }
  ~ScopedEnglish() { korvane::UseLanguage(korvane::Language::Japanese); }
  ScopedEnglish(const ScopedEnglish&) = delete;
  ScopedEnglish& operator=(const ScopedEnglish&) = delete;
};
