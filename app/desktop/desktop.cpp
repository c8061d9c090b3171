// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include "core/usersettings.h"

namespace korvane {

namespace {

const char* const kRecentDesignsKey = "RecentDesigns";

void CopyToClipboard(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Cleared before the null check, so a null image still empties the clipboard.
  clipboard->clear();
  if (!image.isNull()) clipboard->setImage(image);
}

bool OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// A modal box over the active window; the text is shown as it is, never read as markup (it may
// quote what the user typed, or file names holding "<").
void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QStringLiteral("Korvane"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void ShowError(const QString& text) {
  ShowBox(QMessageBox::Critical, text);
}

void ShowMessage(const QString& text) {
  ShowBox(QMessageBox::Warning, text);
}

QString ProgramFolder() {
  return QCoreApplication::applicationDirPath();
}

QString ChooseOpenPath(const QString& caption, const QString& folder, const QString& filters) {
  return QFileDialog::getOpenFileName(
      QApplication::activeWindow(), caption, folder,
      filters + QStringLiteral(";;") +
          QCoreApplication::translate("Desktop", "すべてのファイル (*)"));
}

// The suffix a filter such as "PNG 画像 (*.png)" gives a name typed without one.
QString SuffixOf(const QString& filter) {
  // Captures the word characters after the first "(*.", so "PNG 画像 (*.png)" gives "png". A filter
  // without such a pattern, like "(*)", gives an empty text and so no default suffix.
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
  return pattern.match(filter).captured(1);
}

// Uses a dialog object rather than Qt's static getSaveFileName, because the default suffix has to
// follow the filter while the dialog is open.
QString ChooseSavePath(const QString& caption, const QString& suggested, const QString& filters) {
  QFileDialog dialog(QApplication::activeWindow(), caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters.split(QStringLiteral(";;")));
  // Set once here for the filter chosen at the start, since filterSelected reports only later
  // choices. The filters must already be in place, as selectedNameFilter reads from them.
  dialog.setDefaultSuffix(SuffixOf(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted) return QString();
  // value(0) gives an empty text for an empty list, which callers read as a cancel.
  return dialog.selectedFiles().value(0);
}

SaveChanges AskSaveChanges(const QString& file) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Korvane"),
                  QCoreApplication::translate("Desktop", "'%1' の変更を保存しますか?").arg(file),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  // Named here rather than by Qt's translations, whose Japanese "Discard" says more than ours.
  box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Desktop", "保存(&S)"));
  box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Desktop", "破棄(&D)"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Desktop", "キャンセル"));
  box.setDefaultButton(QMessageBox::Save);
  // Escape or closing the box by its frame counts as キャンセル, so leaving the question unanswered
  // never discards changes.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChanges::Save;
    case QMessageBox::Discard:
      return SaveChanges::Discard;
    default:
      return SaveChanges::Cancel;
  }
}

QStringList RecentDesigns() {
  // A stored value that is no list of strings comes back as an empty list, which the File menu and
  // the start folder take as no recent designs.
  return UserSettings().value(QString::fromLatin1(kRecentDesignsKey)).toStringList();
}

void SetRecentDesigns(const QStringList& paths) {
  UserSettings().setValue(QString::fromLatin1(kRecentDesignsKey), paths);
}

// Every member needs its line here: an empty std::function throws std::bad_function_call when
// called, so a service added to Desktop but not set would fail only at its first use.
Desktop RealDesktop() {
  Desktop desktop;
  desktop.copyImage = CopyToClipboard;
  desktop.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  desktop.openDocument = OpenDocument;
  desktop.showError = ShowError;
  desktop.showMessage = ShowMessage;
  desktop.programFolder = ProgramFolder;
  desktop.chooseOpenPath = ChooseOpenPath;
  desktop.chooseSavePath = ChooseSavePath;
  desktop.askSaveChanges = AskSaveChanges;
  desktop.recentDesigns = RecentDesigns;
  desktop.setRecentDesigns = SetRecentDesigns;
  desktop.keepLanguage = KeepLanguage;
  return desktop;
}

}  // namespace

// Built at the first call and shared by the whole program. The reference is not const, so
// replacing a member changes the service for every later caller.
Desktop& Desktop::Instance() {
  static Desktop desktop = RealDesktop();
  return desktop;
}

void Desktop::Restore() {
  // Assigns into the same object, so references taken from Instance() earlier stay valid and see
  // the real services again. All members are put back together, including any that were not
  // replaced.
  Instance() = RealDesktop();
}

}  // namespace korvane
