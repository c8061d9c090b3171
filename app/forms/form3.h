// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "info/infofigures.h"

class QLabel;

namespace Ui {
class Form3;
}

namespace korvane {

// The information window: figures for each load, recomputed from the main window's fields each
// time it is shown.
class TForm3 final : public QDialog {
  Q_OBJECT

 public:
  TForm3(const TDesignParams& params, QWidget* parent = nullptr);
  ~TForm3() override;
  TForm3(const TForm3&) = delete;
  TForm3& operator=(const TForm3&) = delete;

  // The show handler: computes and writes every figure. Raises CalcError at the first failure.
  void FormShow();

 private:
  std::unique_ptr<Ui::Form3> ui_;
  const TDesignParams& params_;
  // The label of each figure and load, found once by name.
  std::array<std::array<QLabel*, kLoadCount>, std::size_t(InfoFigure::NonClipVrms) + 1> labels_{};
};

}  // namespace korvane
