// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysistexts.h"

#include "core/numbertext.h"

namespace korvane {

QStringList PairListItems(const QString& text) {
  // Where ',' is the decimal separator it belongs to the numbers: "0,1:0,5;1:1" gives two items,
  // not four.
  const bool commaSeparates = DecimalSeparator() != u',';
  QStringList items;
  // Empty pieces are kept, so an empty text gives one empty item.
  for (const QString& part : text.split(u';')) {
    if (commaSeparates) {
      items += part.split(u',');
    } else {
      items += part;
    }
  }
  return items;
}

QString LocalDefaultText(AnalysisInput input) {
  QString text = QString::fromLatin1(InfoOf(input).defaultText);
  text.replace(u'.', DecimalSeparator());
  return text;
}

AnalysisTexts::AnalysisTexts() {
  // The separator is fixed in the texts here; a later change of locale does not rewrite them.
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    texts_[static_cast<std::size_t>(info.input)] = LocalDefaultText(info.input);
  }
}

void AnalysisTexts::Set(AnalysisInput input, const QString& text) {
  texts_[static_cast<std::size_t>(input)] = text;
}

}  // namespace korvane
