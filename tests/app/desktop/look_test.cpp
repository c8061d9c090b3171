// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include "app/desktop/programicon.h"
#include "app/desktop/uifont.h"

namespace korvane {
namespace {

// Compares the program's font and icon with references built here from plain Qt calls, by what
// gets drawn and not only by what they report. Drawn paints a text black on white into an image of
// fixed size, so two fonts agree when their images are equal. IconReadAtOnce makes a fresh icon
// from the two PNG resources, which ProgramIcon must match in sizes, pixmaps and painting.
QImage Drawn(const QFont& font, const QString& text) {
  QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The point is the left end of the baseline, so glyphs rise from row 30 and descenders use the
  // rows below it, down to 39.
  painter.drawText(2, 30, text);
  return image;
}

// The windows' font is the one Qt finds for "ＭＳ Ｐゴシック" with its stand-ins, glyph for glyph.
TEST(UiFont, DrawsAsTheRequestedNameWithItsStandIns) {
  // Qt keeps substitutions for the whole process, so they are put in place before the fonts below
  // are resolved.
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                              QStringLiteral("VL PGothic")});
  QFont requested(QStringLiteral("ＭＳ Ｐゴシック"));
  // Captions of the three windows: kana, kanji, Greek, symbols, full-width space, digits.
  const QString text = QStringLiteral("ファイル(F) Pc_Line2 =　℃時-> Rl-1(Ω)= 平均損失の最大 0.3");
  for (const int pixels : {12, 15, 16}) {
    requested.setPixelSize(pixels);
    // QFontInfo reports the font actually matched, while QFont::family() would only repeat the
    // requested name.
    EXPECT_EQ(QFontInfo(UiFont(pixels)).family(), QFontInfo(requested).family()) << pixels;
    EXPECT_EQ(Drawn(UiFont(pixels), text), Drawn(requested, text)) << pixels;
  }
}

QIcon IconReadAtOnce() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/korvane/icons/korvane-32.png"));
  icon.addFile(QStringLiteral(":/korvane/icons/korvane-256.png"));
  return icon;
}

TEST(ProgramIcon, AnswersAsTheIconReadAtOnce) {
  const QIcon expected = IconReadAtOnce();
  const QIcon icon = ProgramIcon();
  EXPECT_FALSE(icon.isNull());
  // The sizes lie around those of the two files: below 32, on it, just above, between, on 256 and
  // beyond, then not square and empty.
  const QSize sizes[] = {{16, 16},   {24, 24},   {32, 32}, {33, 33}, {48, 48}, {100, 100},
                         {256, 256}, {300, 300}, {20, 40}, {40, 20}, {0, 0}};
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
      EXPECT_EQ(icon.availableSizes(mode, state), expected.availableSizes(mode, state)) << mode;
      for (const QSize size : sizes) {
        EXPECT_EQ(icon.actualSize(size, mode, state), expected.actualSize(size, mode, state))
            << mode << state << size.width() << "x" << size.height();
        // Screens of higher density ask for more pixels and mark the pixmap with the density.
        for (const qreal density : {1.0, 1.25, 1.5, 2.0, 3.0}) {
          const QPixmap got = icon.pixmap(size, density, mode, state);
          const QPixmap want = expected.pixmap(size, density, mode, state);
          EXPECT_EQ(got.toImage(), want.toImage())
              << mode << state << size.width() << "x" << size.height() << " at " << density;
          // Image equality does not take in the pixel ratio, so it needs its own check.
          EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio());
        }
      }
    }
  }
}

TEST(ProgramIcon, PaintsAsTheIconReadAtOnce) {
  const QRect rects[] = {{0, 0, 32, 32}, {5, 7, 100, 60}, {0, 0, 300, 300}};
  for (const QRect& rect : rects) {
    QImage got(310, 310, QImage::Format_ARGB32_Premultiplied);
    got.fill(Qt::transparent);
    // Copied after the fill, so both paintings start from the same transparent pixels.
    QImage want = got;
    {
      QPainter painter(&got);
      ProgramIcon().paint(&painter, rect);
    }
    {
      QPainter painter(&want);
      IconReadAtOnce().paint(&painter, rect);
    }
    EXPECT_EQ(got, want) << rect.width() << "x" << rect.height();
  }
}

}  // namespace
}  // namespace korvane
