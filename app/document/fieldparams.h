// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "core/designparams.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace korvane {

// The design inputs as the main window holds them: the texts of its edit fields, and the
// derated dissipation as the text of its label.
class FieldParams final : public TDesignParams {
 public:
  // Finds the fields and the label among the window's children by their object names.
  FieldParams(QWidget* window, QLabel* deratedPcLabel);

  // cppcheck-suppress CastIntegerToAddressAtReturn ; it returns an element of a pointer array
  QLineEdit* Field(DesignInput input) const { return fields_[static_cast<std::size_t>(input)]; }

  QString Text(DesignInput input) const override;
  QString DeratedPcText() const override;
  void SetDeratedPcText(const QString& text) override;

 private:
  std::array<QLineEdit*, kDesignInputCount> fields_{};
  QLabel* deratedPc_;
};

}  // namespace korvane
