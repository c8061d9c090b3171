// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace korvane {

// The languages Korvane speaks. Japanese is its own: the sources are written in it, and it is
// what the program speaks when nobody has chosen.
enum class Language { Japanese, English };

// "ja" and "en", as the command line and the settings write them.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(QStringView code);

// Makes the running application speak the language: for English, our own translation and Qt's,
// for its standard buttons and dialogs, where the system has it; for Japanese, none, which is the
// program exactly as it was before any choice (Qt's own texts as they always were). Every widget
// has received its language-change event when this returns. Needs a QCoreApplication.
void UseLanguage(Language language);
Language LanguageInUse();

// The choice kept in the user's settings, beside the recent designs; Japanese when none is kept.
Language KeptLanguage();
void KeepLanguage(Language language);

}  // namespace korvane
