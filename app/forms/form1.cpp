// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms/form1.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>

#include <QShowEvent>
#include <array>
#include <iterator>

#include "app/analysiswindow/analysiswindow.h"
#include "app/desktop/desktop.h"
#include "app/desktop/errorbox.h"
#include "app/desktop/helpdocument.h"
#include "app/document/designdocument.h"
#include "app/forms/form3.h"
#include "app/widgets/digitsonly.h"
#include "app/widgets/widgettext.h"
#include "app/widgets/windowplacement.h"
#include "canvas/colors.h"
#include "chart/chartstate.h"
#include "core/calcerror.h"
#include "core/loads.h"
#include "core/numbertext.h"
#include "core/real.h"
#include "translations/language.h"
#include "ui_form1.h"

namespace korvane {

namespace {

constexpr int kSpinMinimum = 1;
constexpr int kSpinMaximum = 1000;
constexpr int kSpinIncrement = 5;
constexpr int kSpinStart = 50;
const char* const kHelpDocument = "korvane_help.chm";

// Controls are named by their members in the form, so a misspelt name does not compile.
using Form1Ui = Ui::Form1;
using Form1Label = QLabel* Form1Ui::*;

// The edit field of each design input.
struct InputField {
  DesignInput input;
  QLineEdit* Form1Ui::*field;
};

constexpr InputField kInputFields[] = {
    {DesignInput::Pc25, &Form1Ui::Edit3},         {DesignInput::RthJC, &Form1Ui::Edit9},
    {DesignInput::IcMax, &Form1Ui::Edit5},        {DesignInput::Vceo, &Form1Ui::Edit6},
    {DesignInput::Vsat, &Form1Ui::Edit15},        {DesignInput::RthCA, &Form1Ui::Edit17},
    {DesignInput::TempLimit, &Form1Ui::Edit10},   {DesignInput::Rl1, &Form1Ui::Edit4},
    {DesignInput::Rl2, &Form1Ui::Edit11},         {DesignInput::Rl3, &Form1Ui::Edit12},
    {DesignInput::Vcc, &Form1Ui::Edit13},         {DesignInput::SupplyRo, &Form1Ui::Edit14},
    {DesignInput::VceFullScale, &Form1Ui::Edit2}, {DesignInput::IcFullScale, &Form1Ui::Edit1},
};

constexpr bool EachInputOnce() {
  std::array<bool, kDesignInputCount> seen{};
  for (const InputField& row : kInputFields) {
    if (seen[static_cast<std::size_t>(row.input)]) return false;
    seen[static_cast<std::size_t>(row.input)] = true;
  }
  return std::size(kInputFields) == kDesignInputCount;
}
static_assert(EachInputOnce(), "one field per design input");

// Each load's caption, written in its load line's colour.
constexpr std::array<Form1Label, kLoadCount> kLoadCaptions = {&Form1Ui::Label4, &Form1Ui::Label14,
                                                              &Form1Ui::Label15};

constexpr DesignInput kDigitsOnly[] = {DesignInput::Pc25, DesignInput::IcMax, DesignInput::Vceo,
                                       DesignInput::TempLimit, DesignInput::Vcc};

// Builds the form first, so the design inputs can be given their fields.
Ui::Form1* SetUp(QMainWindow* window) {
  auto* ui = new Ui::Form1;
  ui->setupUi(window);
  return ui;
}

FieldParams::Fields InputFields(const Ui::Form1& ui) {
  FieldParams::Fields fields{};
  for (const InputField& row : kInputFields) {
    fields[static_cast<std::size_t>(row.input)] = ui.*row.field;
  }
  return fields;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      ui_(SetUp(this)),
      params_(InputFields(*ui_), ui_->Label13),
      chart_(params_, ui_->Image1->size(), ui_->Image1->devicePixelRatioF()) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Defaults in the user's own number notation, so a comma locale starts without an error.
  for (const DesignInputInfo& info : kDesignInputs) {
    WriteField(*params_.Field(info.input), LocalDefaultText(info.input));
  }
  for (DesignInput input : kDigitsOnly) MakeDigitsOnly(params_.Field(input));
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    QLabel* caption = ui_.get()->*kLoadCaptions[k];
    QPalette palette = caption->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::WindowText, colors::kLoadColors[k]);
    }
    caption->setPalette(palette);
  }
  FitLabels(*this);

  for (SpinButton* spin : {ui_->UpDown1, ui_->UpDown2}) {
    spin->SetRange(kSpinMinimum, kSpinMaximum);
    spin->SetIncrement(kSpinIncrement);
    spin->SetPosition(kSpinStart);
  }

  connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(ui_->Image1, &ChartImage::Clicked, this, &TForm1::Button1Click);
  connect(ui_->UpDown1, &SpinButton::Stepped, this, &TForm1::UpDown1Changing);
  connect(ui_->UpDown2, &SpinButton::Stepped, this, &TForm1::UpDown2Changing);
  connect(ui_->Image1, &ChartImage::MouseMoved, this, &TForm1::Image1MouseMove);
  connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(ui_->Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(ui_->Tutorial1, &QAction::triggered, this, &TForm1::Tutorial1Click);
  connect(ui_->N1, &QAction::triggered, this, &TForm1::N1Click);
  connect(ui_->N2, &QAction::triggered, this, &TForm1::N2Click);
  auto* languages = new QActionGroup(this);
  for (QAction* item : {ui_->Japanese1, ui_->English1}) languages->addAction(item);
  connect(ui_->Japanese1, &QAction::triggered, this, [] { LanguageClick(Language::Japanese); });
  connect(ui_->English1, &QAction::triggered, this, [] { LanguageClick(Language::English); });
  CheckLanguage();

  // The chart's operations are kept for saving it as vectors.
  chart_.SetRecording(true);
  document_ = new DesignDocument(*this,
                                 {.menu = ui_->File1,
                                  .open = ui_->Open1,
                                  .save = ui_->Save1,
                                  .saveAs = ui_->SaveAs1,
                                  .saveImage = ui_->SaveImage1},
                                 params_, chart_, [this] { Button1Click(); });
  connect(ui_->N3, &QAction::triggered, this, &TForm1::N3Click);
}

TForm1::~TForm1() = default;

void TForm1::SetDialogs(QDialog* version, TForm3* information) {
  version_ = version;
  information_ = information;
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_->retranslateUi(this);
  FitLabels(*this);
  CheckLanguage();
}

void TForm1::LanguageClick(Language language) {
  Desktop::Instance().keepLanguage(language);
  UseLanguage(language);
}

void TForm1::CheckLanguage() {
  (LanguageInUse() == Language::English ? ui_->English1 : ui_->Japanese1)->setChecked(true);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Restoring from the task bar is not a showing; only the window's own show is.
  if (event->spontaneous()) return;
  CentreOnFirstShow(*this);
  FormShow();
}

void TForm1::FormShow() {
  chart_.SetMargins(kChartMargin, kChartMargin);
  Redraw(true);
}

void TForm1::Button1Click() {
  Redraw(true);
}

void TForm1::UpDown1Changing(int position) {
  WriteField(*ui_->Edit1, FormatInteger(position));
  Redraw(false);
}

void TForm1::UpDown2Changing(int position) {
  WriteField(*ui_->Edit2, FormatInteger(position));
  Redraw(false);
}

void TForm1::Redraw(bool derate) {
  Guarded([this, derate] {
    try {
      if (derate) chart_.UpdateDeratedPc();
      chart_.DrawChart();
    } catch (const CalcError&) {
      ShowChart();  // what was drawn before the error stays, and shows behind the error box
      throw;
    }
    ShowChart();
  });
  emit ChartRedrawn();
}

void TForm1::ShowChart() {
  if (chart_.HasImage()) ui_->Image1->SetImage(chart_.Image(), chart_.DeviceImage());
}

void TForm1::Image1MouseMove(QPoint pixel) {
  Guarded([this, pixel] {
    const ChartState& state = chart_.State();
    WriteField(*ui_->Edit7, FormatNumber(CursorVolts(state, pixel.x())));
    WriteField(*ui_->Edit8, FormatNumber(CursorAmperes(state, pixel.y())));
    // The dissipation comes from the two texts as shown.
    const double volts = ParseNumber(ui_->Edit7->text());
    const double amperes = ParseNumber(ui_->Edit8->text());
    WriteField(*ui_->Edit16, FormatNumber((Real(volts) * amperes).ToDouble()));
  });
}

void TForm1::Button2Click() {
  Guarded([this] { Desktop::Instance().copyImage(chart_.Image()); });
}

void TForm1::Exit1Click() {
  close();
}

void TForm1::Tutorial1Click() {
  Guarded([] { OpenHelp(QString::fromLatin1(kHelpDocument)); });
}

void TForm1::N1Click() {
  if (version_) ShowModal(*version_);
}

void TForm1::N2Click() {
  if (information_) ShowModal(*information_, [this] { information_->FormShow(); });
}

void TForm1::N3Click() {
  if (!analysis_) {
    analysis_ = new AnalysisWindow(
        params_, [this](DesignInput input) { return params_.Field(input)->accessibleName(); },
        this);
    connect(this, &TForm1::ChartRedrawn, analysis_, &AnalysisWindow::Recalculate);
    // A design file keeps the window's texts and marks their changes as unsaved.
    AnalysisWindow* window = analysis_;
    document_->LinkAnalysis(
        {[window] { return window->Texts(); },
         [window](const AnalysisTexts& texts) { window->SetTexts(texts); },
         [window] { return window->Curves(); },
         [window](const LoadCurveSources& curves) { window->SetCurves(curves); }});
    connect(analysis_, &AnalysisWindow::TextsChanged, document_,
            [this] { document_->AnalysisTextsChanged(); });
  }
  analysis_->show();
  analysis_->raise();
  analysis_->activateWindow();
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_form1.cpp"  // NOLINT(bugprone-suspicious-include)
