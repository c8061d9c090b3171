// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms/form3.h"

#include <QLabel>

#include "app/widgets/widgettext.h"
#include "info/infofigures.h"
#include "ui_form3.h"

namespace korvane {

namespace {

// Controls are named by their members in the form, so a misspelt name does not compile.
using Form = Ui::Form3;
using LabelOf = QLabel* Form::*;

// The label that shows each figure, per load.
struct FigureLabels {
  InfoFigure figure;
  std::array<LabelOf, kLoadCount> labels;
};

constexpr FigureLabels kFigureLabels[] = {
    {InfoFigure::PeakLoad, {&Form::Label21, &Form::Label22, &Form::Label23}},
    {InfoFigure::Peak, {&Form::Label27, &Form::Label28, &Form::Label29}},
    {InfoFigure::MeanLoad, {&Form::Label2, &Form::Label3, &Form::Label4}},
    {InfoFigure::MeanMax, {&Form::Label8, &Form::Label9, &Form::Label10}},
    {InfoFigure::MeanMaxVrms, {&Form::Label14, nullptr, nullptr}},
    {InfoFigure::NonClipLoad, {&Form::Label34, &Form::Label35, &Form::Label36}},
    {InfoFigure::NonClipPower, {&Form::Label40, &Form::Label41, &Form::Label42}},
    {InfoFigure::NonClipVrms, {&Form::Label16, &Form::Label18, &Form::Label19}},
};

}  // namespace

TForm3::TForm3(const TDesignParams& params, QWidget* parent)
    : QDialog(parent), ui_(new Ui::Form3), params_(params) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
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

}  // namespace korvane
