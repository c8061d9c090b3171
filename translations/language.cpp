// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

#include "core/usersettings.h"

namespace korvane {

namespace {

const char* const kLanguageKey = "Language";

struct Installed {
  Language language = Language::Japanese;
  std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed& InUse() {
  static Installed installed;
  return installed;
}

// Installs a translator when its file loads; a language without one of Qt's files is shown with
// Qt's own English for those few texts.
void Install(Installed& installed, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return;
  QCoreApplication::installTranslator(translator.get());
  installed.translators.push_back(std::move(translator));
}

}  // namespace

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<Language> LanguageFromCode(QStringView code) {
  if (code == u"en") return Language::English;
  if (code == u"ja") return Language::Japanese;
  return std::nullopt;
}

void UseLanguage(Language language) {
  Installed& installed = InUse();
  for (const auto& translator : installed.translators) {
    QCoreApplication::removeTranslator(translator.get());
  }
  installed.translators.clear();
  installed.language = language;
  // Japanese is the program as it always was, Qt's own texts included: nothing to install.
  if (language == Language::English) {
    Install(installed, QStringLiteral("qtbase_en"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(installed, QStringLiteral("korvane_en"), QStringLiteral(":/korvane/translations"));
  }
  // The application passes the change on to its windows as posted events; delivered now, every
  // window speaks the language when this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language LanguageInUse() {
  return InUse().language;
}

Language KeptLanguage() {
  const QString code = UserSettings().value(QString::fromLatin1(kLanguageKey)).toString();
  return LanguageFromCode(code).value_or(Language::Japanese);
}

void KeepLanguage(Language language) {
  UserSettings().setValue(QString::fromLatin1(kLanguageKey), LanguageCode(language));
}

}  // namespace korvane
