// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysistexts.h"

namespace korvane {

AnalysisTexts::AnalysisTexts() {
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    texts_[static_cast<std::size_t>(info.input)] = QString::fromLatin1(info.defaultText);
  }
}

void AnalysisTexts::Set(AnalysisInput input, const QString& text) {
  texts_[static_cast<std::size_t>(input)] = text;
}

}  // namespace korvane
