// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/analysiswindow/plotview.h"

class QHBoxLayout;
class QLabel;

namespace korvane {

// A page of line charts side by side, with one read-out line under them that names
// what the pointer is over on whichever chart it is (the axes' symbols and units, as each chart's
// scene gives them).
class ChartPage final : public QWidget {
 public:
  explicit ChartPage(QWidget* parent = nullptr);

  // Adds a chart right of the others, its scene built by builder; objectName names it for tests
  // (its owner names it for screen readers, in the language in use).
  PlotView* AddChart(const QString& objectName, PlotView::Builder builder);
  // The data behind the charts, or the language of their words, changed: each is built again,
  // and the read-out tells the point under the pointer from the new scene.
  void Invalidate();

  const std::vector<PlotView*>& Charts() const { return charts_; }
  QLabel* Readout() const { return readout_; }

 private:
  void ShowReadout();

  std::vector<PlotView*> charts_;
  QHBoxLayout* row_ = nullptr;
  QLabel* readout_ = nullptr;
  struct Pointer {
    PlotView* chart = nullptr;
    QPointF position;
  };
  std::optional<Pointer> pointer_;  // over one of the charts, while it is
};

}  // namespace korvane
