#include "desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

namespace korvane {

namespace {

void CopyToClipboard(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  if (!image.isNull()) clipboard->setImage(image);
}

void OpenDocument(const QString& name) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(name)));
}

}  // namespace

Desktop& Desktop::Instance() {
  static Desktop desktop{CopyToClipboard, OpenDocument};
  return desktop;
}

void Desktop::Restore() {
  Instance() = Desktop{CopyToClipboard, OpenDocument};
}

}  // namespace korvane
