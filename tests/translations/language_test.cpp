// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Checks the codes that stand for the languages, the switch of the running program's texts, and
// the choice kept in the user's settings. The language in use and its installed translators belong
// to the whole process, so a test that switches to English has to end in Japanese. Keeping a
// language only stores its code; the texts change through UseLanguage alone.
TEST(Language, CodesAsTheCommandLineAndSettingsWriteThem) {
  for (Language language : {Language::Japanese, Language::English}) {
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  }
  for (const char* code : {"", "EN", "fr", "ja_JP", "en "}) {
    EXPECT_EQ(LanguageFromCode(QString::fromLatin1(code)), std::nullopt) << code;
  }
}

// The English is the one compiled into the program; Japanese, the sources' own, passes through.
TEST(Language, EnglishTranslatesAndJapaneseIsTheSource) {
  const char* exit = "終了(&X)";
  UseLanguage(Language::English);
  EXPECT_EQ(LanguageInUse(), Language::English);
  EXPECT_EQ(QCoreApplication::translate("Form1", exit), QStringLiteral("E&xit"));
  UseLanguage(Language::Japanese);
  EXPECT_EQ(LanguageInUse(), Language::Japanese);
  EXPECT_EQ(QCoreApplication::translate("Form1", exit), QString::fromUtf8(exit));
}

TEST(Language, KeptInTheUsersSettingsJapaneseUntilChosen) {
  QTemporaryDir dir;
  // Qt applies the path only to QSettings objects made afterwards, so this comes before the first
  // KeptLanguage.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  EXPECT_EQ(KeptLanguage(), Language::Japanese);
  KeepLanguage(Language::English);
  EXPECT_EQ(KeptLanguage(), Language::English);
  {
    // The block ends the life of this object, whose destructor writes the unknown code to the file
    // before KeptLanguage reads it.
    QSettings settings(dir.filePath(QStringLiteral("Korvane/Korvane.conf")), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("en"));
    settings.setValue(QStringLiteral("Language"), QStringLiteral("klingon"));
  }
  EXPECT_EQ(KeptLanguage(), Language::Japanese);  // a setting it cannot read is no choice
  KeepLanguage(Language::Japanese);
  EXPECT_EQ(KeptLanguage(), Language::Japanese);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString());
}

}  // namespace
}  // namespace korvane
