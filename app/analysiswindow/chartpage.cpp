// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/chartpage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "plot/linechart.h"

namespace korvane {

ChartPage::ChartPage(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  // Side by side: the page is wider than it is tall, and each chart keeps the SOA chart's height.
  row_ = new QHBoxLayout;
  column->addLayout(row_, 1);
  readout_ = new QLabel(this);
  readout_->setObjectName(QStringLiteral("ChartReadout"));
  readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // One line always, so the charts above do not jump as the pointer enters and leaves them.
  readout_->setMinimumHeight(readout_->fontMetrics().height());
  column->addWidget(readout_);
}

PlotView* ChartPage::AddChart(const QString& objectName, PlotView::Builder builder) {
  auto* chart = new PlotView(this);
  chart->setObjectName(objectName);
  chart->SetBuilder(std::move(builder));
  connect(chart, &PlotView::PointerMoved, this, [this, chart](std::optional<QPointF> position) {
    pointer_.reset();
    if (position) pointer_ = Pointer{chart, *position};
    ShowReadout();
  });
  row_->addWidget(chart, 1);
  charts_.push_back(chart);
  return chart;
}

void ChartPage::Invalidate() {
  for (PlotView* chart : charts_) chart->Invalidate();
  if (pointer_) ShowReadout();
}

void ChartPage::ShowReadout() {
  readout_->setText(pointer_ ? LineReadout(pointer_->chart->Scene(), pointer_->position)
                             : QString());
}

}  // namespace korvane
