// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QString>

#include <vector>

#include "canvas/colors.h"
#include "plot/plotscene.h"

namespace korvane {

// One entry of a legend: a line in its pen, or a dot in the pen's colour, and its text.
struct LegendEntry {
  QPen pen;
  bool dot = false;
  QString text;
  QColor textColor = colors::kBlack;
};

// Lays the entries out left to right from the top left of area, wrapping onto a new line where
// an entry would pass its right edge, and returns the height taken, px. The samples and texts go
// to the scene, outside the plot's clip.
double AddLegend(PlotScene& scene, const SceneMetrics& metrics, const QRectF& area,
                 const std::vector<LegendEntry>& entries);

}  // namespace korvane
