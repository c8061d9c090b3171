// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/document/fieldparams.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "app/widgets/widgettext.h"

namespace korvane {

FieldParams::FieldParams(const Fields& fields, QLabel* deratedPcLabel)
    : fields_(fields), deratedPc_(deratedPcLabel) {
  Q_ASSERT(std::ranges::find(fields_, nullptr) == fields_.end());
  Q_ASSERT(deratedPc_);
}

QString FieldParams::Text(DesignInput input) const {
  return Field(input)->text();
}

QString FieldParams::DeratedPcText() const {
  return deratedPc_->text();
}

void FieldParams::SetDeratedPcText(const QString& text) {
  WriteLabel(*deratedPc_, text);
}

}  // namespace korvane
