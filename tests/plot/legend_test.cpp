// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/legend.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

std::vector<LegendEntry> Entries() {
  return {{PlotPen(colors::kBlue, 1.5), false, QStringLiteral("25℃")},
          {ThinPen(colors::kGray, Qt::DashLine), false, QStringLiteral("φ=0 (抵抗負荷)")},
          {PlotPen(colors::kRed, 1), true, QStringLiteral("Ppk の点"), colors::kRed}};
}

// On a wide area the entries run along one line; where the next would pass the right edge it
// starts a new line, two pixels below the last. Samples and texts stay outside the plot's clip.
TEST(Legend, RunsAlongALineAndWraps) {
  const QFont font;
  const SceneMetrics metrics(font);
  const double line = metrics.height();

  PlotScene wide = EmptyScene(QSizeF(1000, 300), font);
  EXPECT_EQ(AddLegend(wide, metrics, QRectF(10, 20, 980, 200), Entries()), line);
  ASSERT_EQ(wide.labels.size(), 3U);
  ASSERT_EQ(wide.strokes.size(), 3U);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(wide.labels[k].box.top(), 20);
    EXPECT_FALSE(wide.strokes[k].clipped);
    if (k > 0) {
      EXPECT_GT(wide.labels[k].box.left(), wide.labels[k - 1].box.right());
    }
  }
  EXPECT_EQ(wide.labels[2].color, colors::kRed);
  // The dot: a disc in the pen's colour, as the marks on the curves.
  EXPECT_EQ(wide.strokes[2].brush.color(), colors::kRed);
  EXPECT_EQ(wide.strokes[2].path.boundingRect().height(), 2 * kMarkRadius);
  EXPECT_EQ(wide.strokes[1].pen.style(), Qt::DashLine);

  PlotScene narrow = EmptyScene(QSizeF(100, 300), font);
  EXPECT_EQ(AddLegend(narrow, metrics, QRectF(10, 20, 1, 200), Entries()), 3 * line + 2 * 2);
  ASSERT_EQ(narrow.labels.size(), 3U);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(narrow.labels[k].box.top(), 20 + double(k) * (line + 2));
    EXPECT_EQ(narrow.labels[k].box.left(), narrow.labels[0].box.left());
  }
}

}  // namespace
}  // namespace korvane
