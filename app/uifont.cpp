// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/uifont.h"

#include <QApplication>
#include <QIcon>

namespace korvane {

namespace {
// Supplies the interface font at a requested pixel height, with fallback families registered under
// one family name, and applies that font and the window icon to the whole application.
QString UiFamily() {
  return QStringLiteral("ＭＳ Ｐゴシック");
}
}  // namespace

QFont UiFont(int pixelHeight) {
  // The static initialiser registers the substitutes once, before the first font is built.
  static const bool substituted = [] {
    QFont::insertSubstitutions(UiFamily(),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL PGothic")});
    return true;
  }();
  Q_UNUSED(substituted);
  QFont font(UiFamily());
  font.setPixelSize(pixelHeight);
  return font;
}

void SetUpLook() {
  QApplication::setFont(UiFont());
  QIcon icon;
  for (const char* file : {":/korvane/icons/korvane-32.png", ":/korvane/icons/korvane-256.png"}) {
    icon.addFile(QString::fromLatin1(file));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace korvane
