// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <memory>

#include "app/document/fieldparams.h"
#include "chart/chart.h"

class QDialog;

namespace Ui {
class Form1;
}

namespace korvane {

class DesignDocument;
class AnalysisWindow;
class TForm3;

// The main window: the design inputs, the chart and its read-out. Handlers read the fields when
// they run; nothing watches the fields while the user types.
class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The version and information windows, opened from the menus.
  void SetDialogs(QDialog* version, TForm3* information);

  const TDesignParams& Params() const { return params_; }
  const Chart& GetChart() const { return chart_; }
  // The design file in use, its menu items and the unsaved-changes question.
  DesignDocument& Document() { return *document_; }

 signals:
  // After every redraw of the chart, whether it ran to its end or not: the analysis window reads
  // the fields again.
  void ChartRedrawn();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void Button1Click();
  void UpDown1Changing(int position);
  void UpDown2Changing(int position);
  void Image1MouseMove(QPoint pixel);
  void Button2Click();
  void Exit1Click();
  void Tutorial1Click();
  void N1Click();
  void N2Click();
  void N3Click();

  // Redraws the chart, first deriving the derated dissipation if asked; shows what was drawn
  // even when a step fails half-way.
  void Redraw(bool derate);
  void ShowChart();

  std::unique_ptr<Ui::Form1> ui_;
  FieldParams params_;
  Chart chart_;
  QDialog* version_ = nullptr;
  TForm3* information_ = nullptr;
  DesignDocument* document_ = nullptr;  // a child of the window
  AnalysisWindow* analysis_ = nullptr;  // made on first use, a child window of this one
};

}  // namespace korvane
