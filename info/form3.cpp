// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form3.h"

#include <QLabel>

#include "infofigures.h"
#include "ui_form3.h"

namespace korvane {

TForm3::TForm3(const TDesignParams& params, QWidget* parent)
    : QDialog(parent), ui_(new Ui::Form3), params_(params) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::close);
}

TForm3::~TForm3() = default;

void TForm3::FormShow() {
  ComputeInfoFigures(params_, [this](const char* name, const QString& text) {
    QLabel* label = findChild<QLabel*>(QString::fromLatin1(name));
    Q_ASSERT(label);
    label->setText(text);
    // A fixed-size label cuts a long figure; its tooltip shows the whole of it.
    if (label->minimumWidth() == label->maximumWidth()) label->setToolTip(text);
  });
}

}  // namespace korvane
