// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form2;
}

namespace korvane {

// The version window: the program's name, version and icon.
class TForm2 final : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The form's names (form2.ui), kept from the original program: Form2 this window, Image1 the
  // icon, Label1 "Korvane", Label2 the version, Button1 "OK" (closes).
  std::unique_ptr<Ui::Form2> ui_;
};

}  // namespace korvane
