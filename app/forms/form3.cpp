// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms/form3.h"

#include <QLabel>

#include "app/widgets/widgettext.h"
#include "info/infofigures.h"
#include "ui_form3.h"

namespace korvane {

namespace {

// The label that shows each figure, per load.
struct FigureLabels {
  InfoFigure figure;
  std::array<const char*, kLoadCount> labels;
};

constexpr FigureLabels kFigureLabels[] = {
    {InfoFigure::PeakLoad, {"Label21", "Label22", "Label23"}},
    {InfoFigure::Peak, {"Label27", "Label28", "Label29"}},
    {InfoFigure::MeanLoad, {"Label2", "Label3", "Label4"}},
    {InfoFigure::MeanMax, {"Label8", "Label9", "Label10"}},
    {InfoFigure::MeanMaxVrms, {"Label14", nullptr, nullptr}},
    {InfoFigure::NonClipLoad, {"Label34", "Label35", "Label36"}},
    {InfoFigure::NonClipPower, {"Label40", "Label41", "Label42"}},
    {InfoFigure::NonClipVrms, {"Label16", "Label18", "Label19"}},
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
      if (row.labels[k]) {
        labels_[std::size_t(row.figure)][k] =
            findChild<QLabel*>(QString::fromLatin1(row.labels[k]));
      }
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
