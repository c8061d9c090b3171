#include "uifont.h"

#include <QApplication>
#include <QIcon>

namespace korvane {

namespace {
const QString kUiFamily = QStringLiteral("ＭＳ Ｐゴシック");
}

QFont UiFont(int pixelHeight) {
  static const bool substituted = [] {
    QFont::insertSubstitutions(kUiFamily, {QStringLiteral("IPAPGothic"),
                                           QStringLiteral("Noto Sans CJK JP"),
                                           QStringLiteral("VL PGothic")});
    return true;
  }();
  Q_UNUSED(substituted);
  QFont font(kUiFamily);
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
