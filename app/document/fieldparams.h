// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "core/designparams.h"

class QLabel;
class QLineEdit;

namespace korvane {

// The design inputs as the main window holds them: the texts of its edit fields, and the
// derated dissipation as the text of its label.
class FieldParams final : public TDesignParams {
 public:
  // The edit field of each design input, indexed by DesignInput.
  using Fields = std::array<QLineEdit*, kDesignInputCount>;

  // Every field and the label are given; they belong to the window, which outlives this.
  FieldParams(const Fields& fields, QLabel* deratedPcLabel);

  // cppcheck-suppress CastIntegerToAddressAtReturn ; it returns an element of a pointer array
  QLineEdit* Field(DesignInput input) const { return fields_[static_cast<std::size_t>(input)]; }

  QString Text(DesignInput input) const override;
  QString DeratedPcText() const override;
  void SetDeratedPcText(const QString& text) override;

 private:
  Fields fields_;
  QLabel* deratedPc_;
};

}  // namespace korvane
