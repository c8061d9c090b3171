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

 protected:
  // Another language chosen: the captions again, in it, the window wide enough for them.
  void changeEvent(QEvent* event) override;

 private:
  // Every name in the form (form3.ui), kept from the original program. Form3 is this window;
  // Button1 "Close" closes it. A heading for each section, then a row for each load 1, 2, 3:
  //   section                heading  load (Ω)*         "Ω時 ->"          figure (W)*
  //   1 peak dissipation     Label20  Label21, 22, 23   Label24, 25, 26   Label27, 28, 29
  //   2 largest mean loss    Label1   Label2, 3, 4      Label5, 6, 7      Label8, 9, 10
  //   3 unclipped output     Label33  Label34, 35, 36   Label37, 38, 39   Label40, 41, 42
  // and their units "W": Label30, 31, 32; Label11, 12, 13; Label44, 43, 45 (in that order).
  // Section 2's output voltage: Label15 "出力電圧＝", Label14* (Vrms), Label17 "Vrms".
  // Section 3's output voltage for each load: Label49, 50, 51 "(", Label16, 18, 19* (Vrms),
  // Label46, 47, 48 "Vrms)".
  // * a value label, written by FormShow (kFigureLabels in form3.cpp).
  std::unique_ptr<Ui::Form3> ui_;
  const TDesignParams& params_;
  int laidOutWidth_ = 0;
  // The label of each figure and load, taken from the form once.
  std::array<std::array<QLabel*, kLoadCount>, std::size_t(InfoFigure::NonClipVrms) + 1> labels_{};
};

}  // namespace korvane
