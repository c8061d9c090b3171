// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <initializer_list>

#include "app/desktop/desktop.h"
#include "app/desktop/helpdocument.h"
#include "tests/app/windowsfixture.h"
#include "translations/language.h"

namespace korvane {
namespace {

// Checks how the help document is found and opened, first in pieces and then through the menu. The
// plain tests call HelpFolders, FindInFolders and HelpDocumentName directly: which folders are
// searched, which one wins, and what the file is called in each language. The HelpMenu tests lay
// out an installation in a temporary folder, start the windows, trigger the menu item and read
// what was recorded in `opened` and `messages`. Start() has to come before ChooseHelp(), which
// looks the item up in the main window.
const QString kHelp = QStringLiteral("korvane_help.chm");
const QString kHelpEn = QStringLiteral("korvane_help_en.chm");

// Makes the folder, if need be, and an empty file called `name` in it.
void MakeFile(const QString& folder, const QString& name) {
  // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
  ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
  QFile file(QDir(folder).filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
}

TEST(HelpFolders, CurrentThenProgramThenInstalledDataEachOnce) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  // An empty path stays an empty string instead of becoming the root folder with a slash, so the
  // last case really passes no program folder.
  const auto at = [&root](const char* path) {
    return path[0] ? root.path() + u'/' + QString::fromLatin1(path) : QString();
  };
  const struct {
    const char* current;
    const char* program;
    std::initializer_list<const char*> expected;
  } cases[] = {
      {"home", "opt/k/bin", {"home", "opt/k/bin", "opt/k/share/korvane"}},
      // The program started in its own folder, or in the help's: that folder is looked in first.
      {"opt/k/bin", "opt/k/bin", {"opt/k/bin", "opt/k/share/korvane"}},
      {"opt/k/share/korvane", "opt/k/bin", {"opt/k/share/korvane", "opt/k/bin"}},
      // Spelled with a trailing slash or a step back, a folder is still the same folder.
      {"opt/k/bin/", "opt/k/lib/../bin", {"opt/k/bin", "opt/k/share/korvane"}},
      {"home", "", {"home"}},
  };
  for (const auto& c : cases) {
    QStringList expected;
    for (const char* folder : c.expected) expected.append(at(folder));
    // The lists must match in order and spelling. For "opt/k/bin/" and "opt/k/lib/../bin" both
    // come out as opt/k/bin, listed once without the slash, followed by the data folder
    // opt/k/share/korvane.
    EXPECT_EQ(HelpFolders(at(c.current), at(c.program)), expected)
        << c.current << " | " << c.program;
  }
}

TEST(FindInFolders, FirstFolderHoldingTheFileWins) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString empty = root.filePath("empty");
  const QString folderNamedLikeIt = root.filePath("dir");
  const QString second = root.filePath("second");
  const QString third = root.filePath("third");
  ASSERT_TRUE(QDir().mkpath(empty));
  // This makes a folder, not a file, with the help's name, so a search that only asked whether the
  // path exists would wrongly stop here.
  ASSERT_TRUE(QDir().mkpath(QDir(folderNamedLikeIt).filePath(kHelp)));
  MakeFile(second, kHelp);
  MakeFile(third, kHelp);

  EXPECT_EQ(FindInFolders(kHelp, {empty, folderNamedLikeIt, second, third}),
            QDir(second).filePath(kHelp));
  EXPECT_EQ(FindInFolders(kHelp, {third, second}), QDir(third).filePath(kHelp));
  // A null and an empty QString compare equal, so this accepts either as "not found".
  EXPECT_EQ(FindInFolders(kHelp, {empty, folderNamedLikeIt}), QString());
  EXPECT_EQ(FindInFolders(kHelp, {}), QString());
}

// The first two rows also tie the function to kHelp and kHelpEn, the names the menu tests below
// put on disk.
TEST(HelpDocumentName, JapaneseIsTheHelpItselfEnglishCarriesItsCodeBeforeTheExtension) {
  const struct {
    const char* name;
    Language language;
    const char* expected;
  } cases[] = {
      {"korvane_help.chm", Language::Japanese, "korvane_help.chm"},
      {"korvane_help.chm", Language::English, "korvane_help_en.chm"},
      // Only the last dot starts the extension; a name without one just gets the code.
      {"korvane.help.chm", Language::English, "korvane.help_en.chm"},
      {"korvane_help", Language::English, "korvane_help_en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HelpDocumentName(QString::fromLatin1(c.name), c.language),
              QString::fromLatin1(c.expected))
        << c.name;
  }
}

// An installation laid out in a temporary folder: the program in prefix/bin, its data in
// prefix/share/korvane, and the program started from an unrelated work folder.
class HelpMenu : public WindowsTest {
 protected:
  // Members are initialised in the order they are declared, so root_ exists before the paths built
  // from it, and startedIn_ is read before the body changes the current folder.
  HelpMenu()
      : work_(root_.filePath("work")),
        bin_(root_.filePath("prefix/bin")),
        share_(root_.filePath("prefix/share/korvane")),
        startedIn_(QDir::currentPath()) {
    for (const QString& folder : {work_, bin_, share_}) EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(QDir::setCurrent(work_));
    // The function captures this fixture, so it must not be called once the fixture is gone. The
    // installed data folder is not set anywhere: it has to be derived from bin_, as
    // prefix/bin/../share/korvane.
    Desktop::Instance().programFolder = [this] { return bin_; };
  }
  // The current folder belongs to the whole process, so later tests would inherit it. This body
  // runs before root_ is destroyed, so the process has left the tree by the time it is removed.
  ~HelpMenu() override { QDir::setCurrent(startedIn_); }

  // The item's handler has run when trigger() returns, so tests can read the records straight
  // away.
  void ChooseHelp() { Find<QAction>(main(), "Tutorial1")->trigger(); }

  QTemporaryDir root_;
  const QString work_;
  const QString bin_;
  const QString share_;
  const QString startedIn_;
};

TEST_F(HelpMenu, OpensTheFirstCopyFound) {
  const struct {
    const char* what;
    std::initializer_list<const QString*> copies;
    const QString* opens;
  } cases[] = {
      {"only in the current folder", {&work_}, &work_},
      {"only beside the program", {&bin_}, &bin_},
      {"only in ../share/korvane", {&share_}, &share_},
      {"everywhere: the current folder first", {&share_, &bin_, &work_}, &work_},
      {"beside the program and installed", {&share_, &bin_}, &bin_},
  };
  // One start serves all rows, and the copies are made after it, so the search must happen at each
  // choice of the menu item and not once at startup.
  Start();
  for (const auto& c : cases) {
    // Copies left from the row before would win: the one in work_ from the first row would be
    // opened in the second. Removing a file that is not there just returns false.
    for (const QString* folder : {&work_, &bin_, &share_})
      QFile::remove(QDir(*folder).filePath(kHelp));
    for (const QString* folder : c.copies) MakeFile(*folder, kHelp);
    opened.clear();
    ChooseHelp();
    ASSERT_EQ(opened.size(), 1u) << c.what;
    EXPECT_EQ(opened[0], QDir(*c.opens).filePath(kHelp)) << c.what;
    EXPECT_TRUE(messages.empty()) << c.what;
  }
}

TEST_F(HelpMenu, FoundNowhereSaysWhatWasLookedForAndWhere) {
  Start();
  ChooseHelp();
  EXPECT_TRUE(opened.empty());
  // Stops the test here if there is no message, since messages[0] below would then be out of
  // range.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(kHelp));
  for (const QString& folder : {work_, bin_, share_}) {
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(folder)))
        << folder.toStdString() << " missing from:\n"
        << messages[0].toStdString();
  }
}

TEST_F(HelpMenu, ViewerRefusingSaysWhichFileAndHowToGetAViewer) {
  MakeFile(share_, kHelp);
  // The attempt is still recorded in `opened` when the desktop refuses it, so one entry there and
  // one message are both expected.
  desktopOpens = false;
  Start();
  ChooseHelp();
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(QDir(share_).filePath(kHelp))))
      << messages[0].toStdString();
#ifndef Q_OS_WIN
  EXPECT_TRUE(messages[0].contains(QStringLiteral("sudo apt install xchm")))
      << messages[0].toStdString();
#endif
  EXPECT_TRUE(errors.empty());
}

TEST_F(HelpMenu, RealMessageIsAModalWarningShownAsPlainText) {
  // The real functions come back first, and programFolder is set again after that so that the
  // search still stays inside the temporary installation. No copy is made, so the message is the
  // one for a missing file.
  Desktop::Restore();
  Desktop::Instance().programFolder = [this] { return bin_; };
  Start();
  // The check is set up before the menu item is triggered, because a modal box holds up trigger()
  // until it is closed.
  CheckRealBox([](QMessageBox& box) {
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_TRUE(box.text().contains(kHelp));
  });
  ChooseHelp();
  // Without this, the checks inside the function above could be skipped unnoticed if no box
  // appeared.
  EXPECT_TRUE(boxShown);
  EXPECT_TRUE(main().isVisible());
}

// The same installation with English in use, Japanese put back afterwards.
class HelpMenuInEnglish : public HelpMenu {
 protected:
  // The language is switched before any test calls Start(), so the windows are built with English
  // already in use.
  HelpMenuInEnglish() { UseLanguage(Language::English); }
  ~HelpMenuInEnglish() override { UseLanguage(Language::Japanese); }
};

TEST_F(HelpMenuInEnglish, OpensTheEnglishDocumentWithTheSameSearch) {
  // The Japanese document in the current folder, looked in first, is not the one asked for.
  MakeFile(work_, kHelp);
  MakeFile(share_, kHelpEn);
  // Both folders hold the English document; bin_ is searched before share_, so its copy is the one
  // expected.
  MakeFile(bin_, kHelpEn);
  Start();
  ChooseHelp();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QDir(bin_).filePath(kHelpEn));
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpMenuInEnglish, FoundNowhereNamesTheEnglishDocumentInEnglish) {
  // The Japanese document is present in a searched folder, yet it must not be opened in place of
  // the missing English one.
  MakeFile(work_, kHelp);
  Start();
  ChooseHelp();
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(messages.size(), 1u);
  QString places;
  // The message lists the folders in search order, one to a line, and is compared whole, so a
  // change in order or wording fails here.
  for (const QString& folder : {work_, bin_, share_})
    places += QDir::toNativeSeparators(folder) + u'\n';
  EXPECT_EQ(messages[0], QStringLiteral("The help file korvane_help_en.chm was not found.\n"
                                        "These folders were searched:\n\n") +
                             places +
                             QStringLiteral("\nReinstall Korvane, or put korvane_help_en.chm in "
                                            "one of these folders."));
}

TEST_F(HelpMenuInEnglish, ViewerRefusingNamesTheEnglishDocumentInEnglish) {
  MakeFile(share_, kHelpEn);
  desktopOpens = false;
  Start();
  ChooseHelp();
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  const QString path = QDir::toNativeSeparators(QDir(share_).filePath(kHelpEn));
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The help file %1 could not be opened.\n"
                                                    "No application that shows CHM files was "
                                                    "found.\n\n")
                                         .arg(path)))
      << messages[0].toStdString();
#ifndef Q_OS_WIN
  // Only the start and the end of the message are pinned down; the words between them are left
  // free.
  EXPECT_TRUE(
      messages[0].endsWith(QStringLiteral("this command installs them:\n\n"
                                          "sudo apt install xchm xdg-utils")))
      << messages[0].toStdString();
#endif
}

}  // namespace
}  // namespace korvane
