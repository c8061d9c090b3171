// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms/form3.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

#include "app/widgets/widgettext.h"
#include "info/infofigures.h"
#include "ui_form3.h"

namespace korvane {

namespace {

// The space the layout leaves right of the widest caption.
constexpr int kRightMargin = 8;

// Controls are named by their members in the form, so a misspelt name does not compile.
using Form3Ui = Ui::Form3;
using Form3Label = QLabel* Form3Ui::*;

// The label that shows each figure, per load.
struct FigureLabels {
  InfoFigure figure;
  std::array<Form3Label, kLoadCount> labels;
};

constexpr FigureLabels kFigureLabels[] = {
    {InfoFigure::PeakLoad, {&Form3Ui::Label21, &Form3Ui::Label22, &Form3Ui::Label23}},
    {InfoFigure::Peak, {&Form3Ui::Label27, &Form3Ui::Label28, &Form3Ui::Label29}},
    {InfoFigure::MeanLoad, {&Form3Ui::Label2, &Form3Ui::Label3, &Form3Ui::Label4}},
    {InfoFigure::MeanMax, {&Form3Ui::Label8, &Form3Ui::Label9, &Form3Ui::Label10}},
    {InfoFigure::MeanMaxVrms, {&Form3Ui::Label14, nullptr, nullptr}},
    {InfoFigure::NonClipLoad, {&Form3Ui::Label34, &Form3Ui::Label35, &Form3Ui::Label36}},
    {InfoFigure::NonClipPower, {&Form3Ui::Label40, &Form3Ui::Label41, &Form3Ui::Label42}},
    {InfoFigure::NonClipVrms, {&Form3Ui::Label16, &Form3Ui::Label18, &Form3Ui::Label19}},
};

}  // namespace

TForm3::TForm3(const TDesignParams& params, QWidget* parent)
    : QDialog(parent), ui_(new Ui::Form3), params_(params) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  laidOutWidth_ = width();
  for (const FigureLabels& row : kFigureLabels) {
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      if (row.labels[k]) labels_[std::size_t(row.figure)][k] = ui_.get()->*row.labels[k];
    }
  }
  connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::close);
}

TForm3::~TForm3() = default;

void TForm3::FormShow() {
  ComputeInfoFigures(params_, [this](InfoFigure figure, std::size_t load, const QString& text) {
    QLabel* label = labels_[std::size_t(figure)][load];
    Q_ASSERT(label);
    WriteLabel(*label, text);
  });
}

void TForm3::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_->retranslateUi(this);
  FitLabels(*this);
  // A caption longer than the layout allowed widens the window, the controls staying where they
  // are; the layout's own margin stays on the right.
  int right = 0;
  for (const QLabel* label : findChildren<QLabel*>())
    right = std::max(right, label->geometry().right());
  setFixedSize(std::max(laidOutWidth_, right + kRightMargin), height());
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_form3.cpp"  // NOLINT(bugprone-suspicious-include)
