// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/legend.h"

#include <QPainterPath>

namespace korvane {

namespace {

// Places legend entries in rows, moving a cursor right by each entry's measured width and down
// when a row is full, and adds a sample and a text to the scene for each.
constexpr double kSampleLength = 20;  // px, a legend's line

}  // namespace

double AddLegend(PlotScene& scene, const SceneMetrics& metrics, const QRectF& area,
                 const std::vector<LegendEntry>& entries) {
  const double line = metrics.height();
  double x = area.left();
  double y = area.top();
  for (const LegendEntry& entry : entries) {
    const double textWidth = metrics.Width(entry.text);
    const double width = kSampleLength + 4 + textWidth + 14;
    // The first test keeps an entry wider than the area on the row it starts, instead of leaving
    // an empty row above it.
    if (x > area.left() && x + width > area.right()) {
      x = area.left();
      y += line + 2;
    }
    const double mid = y + line / 2;
    QPainterPath sample;
    if (entry.dot) {
      sample.addEllipse(QPointF(x + kSampleLength / 2, mid), kMarkRadius, kMarkRadius);
      scene.strokes.push_back({sample, QPen(colors::kWhite, 1), entry.pen.color(), false});
    } else {
      sample.moveTo(x, mid);
      sample.lineTo(x + kSampleLength, mid);
      scene.strokes.push_back({sample, entry.pen, Qt::NoBrush, false});
    }
    scene.labels.push_back({QRectF(x + kSampleLength + 4, y, textWidth + 2, line),
                            Qt::AlignLeft | Qt::AlignVCenter, entry.text, entry.textColor});
    x += width;
  }
  // Two rows of 14 px give 14 + 2 + 14 = 30; an empty list still gives one row.
  return y + line - area.top();
}

}  // namespace korvane
