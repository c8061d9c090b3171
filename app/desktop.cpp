// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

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

void ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Korvane"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // File and folder names may hold anything, "<" included.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QString ProgramFolder() {
  return QCoreApplication::applicationDirPath();
}

Desktop RealDesktop() {
  return Desktop{CopyToClipboard, OpenDocument, ShowMessage, ProgramFolder};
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
