// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/forms/form2.h"

#include <QEvent>
#include <QPixmap>
#include <QShowEvent>

#include "app/desktop/uifont.h"
#include "app/widgets/widgettext.h"
#include "ui_form2.h"

namespace korvane {

namespace {
constexpr int kNamePixels = 16;
constexpr int kVersionPixels = 15;
}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent), ui_(new Ui::Form2) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(size());
  ui_->Label1->setFont(UiFont(kNamePixels));
  ui_->Label2->setFont(UiFont(kVersionPixels));
  ui_->Image1->setPixmap(QPixmap(QStringLiteral(":/korvane/icons/korvane-32.png")));
  connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::close);
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent* event) {
  // Its labels are fitted to their texts when first shown, not at start-up: measuring them loads
  // the window's larger fonts, which a start that never opens the window need not pay for.
  FitLabels(*this);
  QDialog::showEvent(event);
}

void TForm2::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_->retranslateUi(this);
  if (isVisible()) FitLabels(*this);
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_form2.cpp"  // NOLINT(bugprone-suspicious-include)
