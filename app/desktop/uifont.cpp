// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/uifont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include "app/desktop/programicon.h"

namespace korvane {

namespace {

QString RequestedFamily() {
  return QStringLiteral("ＭＳ Ｐゴシック");
}

// Free Japanese fonts of the same make, in order of likeness.
QStringList StandInFamilies() {
  return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
          QStringLiteral("VL PGothic")};
}

// The requested family where it is installed, else the first stand-in that is. Settled once: a
// font asked for by a missing name sends Qt to fontconfig for that name's fallbacks again for
// every script the windows show (kana, kanji, Greek), most of the start-up's font work. With
// none of them installed, the missing name is asked for with its stand-ins, and Qt finds what
// it can.
QString UiFamily() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    QStringList candidates{RequestedFamily()};
    candidates += StandInFamilies();
    for (const QString& candidate : candidates) {
      if (installed.contains(candidate, Qt::CaseInsensitive)) return candidate;
    }
    QFont::insertSubstitutions(RequestedFamily(), StandInFamilies());
    return RequestedFamily();
  }();
  return family;
}

}  // namespace

QFont UiFont(int pixelHeight) {
  QFont font(UiFamily());
  font.setPixelSize(pixelHeight);
  return font;
}

void SetUpLook() {
  QApplication::setFont(UiFont());
  QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace korvane
