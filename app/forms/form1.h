// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <memory>

#include "app/document/fieldparams.h"
#include "chart/chart.h"
#include "translations/language.h"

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
  // Another language chosen: the form's captions, menus and tooltips again, in it.
  void changeEvent(QEvent* event) override;

 private:
  // Every name in the form (form1.ui), kept from the original program; tests find controls by it.
  //   Form1, centralWidget  this window and its fixed client area
  //   Image1                the chart, Vce across and Ic up: a click is Button1Click, a move
  //                         Image1MouseMove
  //   Button1               "Curve-Draw": derate, then redraw (Button1Click)
  //   Button2               "To Clipboard": copy the chart (Button2Click)
  //   the design inputs, in tab order (kInputFields in form1.cpp): Edit3 Pc25, Edit9 RthJC,
  //     Edit5 IcMax, Edit6 Vceo, Edit15 Vsat (these five over GroupBox1 "Device Spec"),
  //     Edit17 RthCA, Edit10 TempLimit, Edit4 Rl1, Edit11 Rl2, Edit12 Rl3, Edit13 Vcc,
  //     Edit14 SupplyRo; then, no tab stop, Edit1 IcFullScale (A, the top edge) and
  //     Edit2 VceFullScale (V, the right edge)
  //   UpDown1, UpDown2      the full-scale spinners beside Edit1 and Edit2: a step writes the
  //                         spinner's own position there and redraws without derating
  //                         (UpDown1Changing, UpDown2Changing)
  //   Edit7, Edit8, Edit16  the read-out under the pointer: Vce (V), Ic (A) and their product
  //                         Pc (W) (Image1MouseMove)
  //   Label13               the one value label: the derated dissipation (W), "xx.x" until the
  //                         first derating; red, as are Label11 "Pc_Line2 = ... ℃時->" (Edit10
  //                         sits in its gap) and Label12 "W"
  //   Label4, Label14, Label15  "Rl-1(Ω)=" to "Rl-3(Ω)=", in their load lines' colours
  //   other captions        Label1 "Icmax(A)", Label2 "Vcemax(V)", Label6 "Vce=", Label7 "Ic=",
  //                         Label19 "Pc=", Label20 "W", Label10 "Rth(c-a)=", Label18 "℃/W",
  //                         Label16 "Vcc(V) =", Label17 "Supply-Ro(Ω)="; in GroupBox1:
  //                         Label21 "Pc(at 25℃)=" (blue), Label22 "Rth(j-c)=", Label3 "℃/W",
  //                         Label9 "Ic(A)=", Label5 "Vceo(V)=", Label8 "Vsat(V)="
  //   MainMenu1             the menu bar: File1 ファイル, Tool1 ツール, Help1 ヘルプ
  //   Open1, Save1, SaveAs1, SaveImage1  開く, 上書き保存, 名前を付けて保存, 画像として保存 in
  //                         File1: handed to DesignDocument, which puts Recent1 to Recent5 (the
  //                         recent designs) above SaveImage1
  //   Exit1                 終了 in File1: close the window, ending the program (Exit1Click)
  //   N2, N3                現設定での各情報, SOA解析 in Tool1: the information window (N2Click),
  //                         the analysis window, made on first use (N3Click)
  //   Tutorial1, N1         使い方, バージョン in Help1: the help file (Tutorial1Click), the
  //                         version window (N1Click)
  //   Language1             "Language / 言語" in Help1, each language named in itself:
  //                         Japanese1 日本語, English1 English; the choice is kept for the next
  //                         start (LanguageClick)
  //   FormShow              the window's own showing (not a restore): redraw with derating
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
  static void LanguageClick(Language language);
  // Ticks the language in use in the Language1 menu.
  void CheckLanguage();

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
