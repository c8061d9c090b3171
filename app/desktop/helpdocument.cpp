// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/helpdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/desktop/desktop.h"

namespace korvane {

namespace {

// Where an installation keeps the help, from the folder holding the program.
const char* const kInstalledDataFolder = "../share/korvane";

// The two-argument arg() fills both places in one pass, so a "%1" inside a folder's name is not
// taken for a placeholder.
QString NotFoundText(const QString& name, const QStringList& folders) {
  QString places;
  for (const QString& folder : folders) places += QDir::toNativeSeparators(folder) + u'\n';
  return QCoreApplication::translate(
             "HelpDocument",
             "ヘルプファイル %1 が見つかりません。\n次のフォルダを探しました:\n\n%2\n"
             "Korvane をインストールし直すか、これらのフォルダのどれかに %1 を置いてください。")
      .arg(name, places);
}

QString NotOpenedText(const QString& path) {
#ifdef Q_OS_WIN
  const QString howToGetAViewer = QCoreApplication::translate(
      "HelpDocument",
      "Windows には CHM ファイルを表示する HTML ヘルプ ビューアが標準で入っています。"
      ".chm ファイルがそれに関連付けられているか確かめてください。");
#else
  const QString howToGetAViewer = QCoreApplication::translate(
      "HelpDocument",
      "CHM ビューア（xchm、kchmviewer など）と、ファイルを開く仕組み（xdg-utils）を"
      "インストールしてください。Debian や Ubuntu では次のコマンドでインストールできます:\n\n"
      "sudo apt install xchm xdg-utils");
#endif
  return QCoreApplication::translate(
             "HelpDocument",
             "ヘルプファイル %1 を開けませんでした。\n"
             "CHM ファイルを表示するアプリケーションが見つかりません。\n\n%2")
      .arg(QDir::toNativeSeparators(path), howToGetAViewer);
}

}  // namespace

QStringList HelpFolders(const QString& currentFolder, const QString& programFolder) {
  QStringList folders;
  const auto add = [&folders](const QString& folder) {
    if (folder.isEmpty()) return;
    // Made absolute and cleaned before comparing, so one folder reached in two ways is listed
    // once. From /opt/korvane/bin, "../share/korvane" becomes /opt/korvane/share/korvane.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (!folders.contains(clean)) folders.append(clean);
  };
  add(currentFolder);
  add(programFolder);
  // QDir takes an empty path as the current folder, so without this check the installed data
  // folder would be looked for relative to wherever the program was started.
  if (!programFolder.isEmpty()) {
    add(QDir(programFolder).filePath(QString::fromLatin1(kInstalledDataFolder)));
  }
  return folders;
}

QString FindInFolders(const QString& name, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), name);
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

QString HelpDocumentName(const QString& name, Language language) {
  if (language == Language::Japanese) return name;
  const QString tag = u'_' + LanguageCode(language);
  const qsizetype dot = name.lastIndexOf(u'.');
  // For "korvane_help.chm" in English the dot is at 12: left(12) is "korvane_help", the tag "_en"
  // and mid(12) ".chm", giving "korvane_help_en.chm". Only the last dot counts, and a name without
  // one gets the tag at its end.
  return dot < 0 ? name + tag : name.left(dot) + tag + name.mid(dot);
}

// Only the name for the language in use is looked for, with no second search under the Japanese
// name. The folders are worked out at each call, since the current folder may change, and the same
// list goes into the message, so it names exactly the places searched.
void OpenHelp(const QString& name) {
  Desktop& desktop = Desktop::Instance();
  const QString document = HelpDocumentName(name, LanguageInUse());
  const QStringList folders = HelpFolders(QDir::currentPath(), desktop.programFolder());
  const QString path = FindInFolders(document, folders);
  if (path.isEmpty()) {
    desktop.showMessage(NotFoundText(document, folders));
  } else if (!desktop.openDocument(path)) {
    desktop.showMessage(NotOpenedText(path));
  }
}

}  // namespace korvane
