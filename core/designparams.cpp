// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/designparams.h"

#include "core/numbertext.h"

namespace korvane {

QString LocalDefaultText(DesignInput input) {
  // The table is indexed by the enum's value, so its rows must keep the enum's order.
  QString text = QString::fromLatin1(InfoOf(input).defaultText);
  text.replace(u'.', DecimalSeparator());
  return text;
}

double TDesignParams::Read(DesignInput input) const {
  return ParseNumber(Text(input));
}

double TDesignParams::ReadDeratedPc() const {
  // Until SetDeratedPcText has replaced it, a TextDesignParams still holds "xx.x", which raises
  // CalcError::NotANumber here.
  return ParseNumber(DeratedPcText());
}

TextDesignParams::TextDesignParams() {
  for (const DesignInputInfo& info : kDesignInputs) {
    texts_[static_cast<std::size_t>(info.input)] = LocalDefaultText(info.input);
  }
}

void TextDesignParams::Set(DesignInput input, const QString& text) {
  // Stored unchecked: a text that is no number raises its error only when Read parses it.
  texts_[static_cast<std::size_t>(input)] = text;
}

QString TextDesignParams::Text(DesignInput input) const {
  return texts_[static_cast<std::size_t>(input)];
}

}  // namespace korvane
