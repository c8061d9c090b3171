// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/randomuse_generator.h"

#include <QLocale>

namespace korvane::test {

// Makes the texts that the random-use run types into number fields, taking each choice from the
// caller's Dice. Of 20 rolls in RandomText, 8 give a sensible figure, 4 an edge case from a table,
// 6 a number built piece by piece and 2 junk. The tables are written with a point, which is
// swapped for the default locale's separator, so the locale must be set before a text is drawn.
// Adding, dropping or moving a draw changes what a seed replays.
QChar Separator() {
  const QString point = QLocale().decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.front();
}

QString SensibleText(Dice& dice) {
  static const char* const kSensible[] = {
      "0",  "1",  "2",   "3",   "4",   "6",   "8",   "10",  "16",  "25",   "30",  "35",
      "40", "50", "60",  "90",  "100", "150", "200", "0.3", "0.5", "2.5",  "1.5", "0.05",
      "12", "45", "120", "175", "999", "0.1", "0.8", "3.3", "75",  "1000", "5",   "0.01",
  };
  return QString::fromLatin1(dice.Pick(kSensible)).replace(u'.', Separator());
}

QString RandomText(Dice& dice) {
  const QChar separator = Separator();
  const QChar otherSeparator = separator == u'.' ? QChar(u',') : QChar(u'.');
  const auto local = [separator](const char* text) {
    return QString::fromLatin1(text).replace(u'.', separator);
  };
  const auto digits = [&dice](int count) {
    QString out;
    for (int k = 0; k < count; ++k) out += QChar(char16_t(u'0' + dice.Below(10)));
    return out;
  };

  const int kind = dice.Below(20);
  if (kind < 8) return SensibleText(dice);
  if (kind < 12) {
    static const char* const kEdges[] = {
        "",
        " ",
        "-0",
        "+0",
        "-1",
        "-8",
        "1E308",
        "-1E308",
        "1E309",
        "1.7976931348623157E308",
        "1.8E308",
        "1E-300",
        "-1E-300",
        "4.9E-324",
        "1E-330",
        "2.2250738585072014E-308",
        "1E15",
        "1E16",
        "1e",
        "1e+",
        ".",
        "-.",
        ".5",
        "5.",
        "E5",
        "INF",
        "NAN",
        "-",
        "+",
        "1 000",
        "0x1A",
        "1.5.2",
        "  42  ",
        "99999999999999999999",
        "1E99999999999999999999",
        "1E-99999999999999999999",
        "0.000000000000000000000000000001",
        "123456789012345678901234567890",
    };
    // Every point is swapped, so with a comma "1.5.2" becomes "1,5,2" and still has one separator
    // too many.
    return local(dice.Pick(kEdges));
  }
  if (kind < 18) {
    QString t;
    if (dice.Percent(10)) t += QString(dice.Between(1, 3), u' ');
    if (dice.Percent(30)) t += dice.Percent(50) ? u'-' : u'+';
    if (dice.Percent(3)) t += dice.Percent(50) ? u'-' : u'+';
    // Over 309 digits can pass the largest double, about 1.8E308; none at all leaves a bare sign
    // or a leading separator.
    t += digits(dice.Percent(4) ? dice.Between(300, 420) : dice.Between(0, 8));
    if (dice.Percent(40)) {
      t += dice.Percent(85) ? separator : otherSeparator;
      // 300 to 340 zeros before the 1 give fractions from 1E-301 to 1E-341, on both sides of the
      // smallest double, about 4.9E-324.
      t += dice.Percent(3) ? QString(dice.Between(300, 340), u'0') + u'1'
                           : digits(dice.Between(0, 6));
      if (dice.Percent(5)) t += separator;
    }
    if (dice.Percent(30)) {
      t += dice.Percent(50) ? u'E' : u'e';
      if (dice.Percent(50)) t += dice.Percent(50) ? u'-' : u'+';
      static const char* const kExponents[] = {
          "0",   "5",   "15",  "16",  "300", "307",   "308",
          "309", "320", "324", "330", "400", "65536", "99999999999999999999",
      };
      // Below(4) may give no digits, which leaves the exponent unfinished, as in "12E".
      t += dice.Percent(50) ? QString::fromLatin1(dice.Pick(kExponents)) : digits(dice.Below(4));
    }
    if (dice.Percent(10)) {
      // The + 1 lets the letter land after the last character, and keeps Below from getting 0 when
      // the text is empty.
      t.insert(dice.Below(int(t.size()) + 1), QChar(char16_t(u'a' + dice.Below(26))));
    }
    if (dice.Percent(10)) t += QString(dice.Between(1, 3), u' ');
    return t;
  }
  QString junk;
  const int length = dice.Below(13);
  for (int k = 0; k < length; ++k) junk += QChar(char16_t(dice.Between(0x20, 0x7E)));
  return junk;
}
}  // namespace korvane::test
