// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace korvane {

namespace {

void CopyToClipboard(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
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

Desktop RealDesktop() {
  return Desktop{CopyToClipboard, OpenDocument, ShowError, ShowMessage, ProgramFolder};
}

}  // namespace

Desktop& Desktop::Instance() {
  static Desktop desktop = RealDesktop();
  return desktop;
}

void Desktop::Restore() {
  Instance() = RealDesktop();
}

}  // namespace korvane
