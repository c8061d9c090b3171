// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QPainter>
#include <QTableWidget>

#include <cmath>

#include "app/analysiswindow/analysiswindow.h"
#include "app/analysiswindow/plotview.h"
#include "tests/app/analysiswindow/tableshown.h"
#include "tests/app/windowsfixture.h"

namespace korvane {
namespace {

// On a screen twice as dense the charts are drawn at the screen's own resolution, not enlarged
// from a normal one: lines are as sharp as the device's pixels, and there is detail finer than a
// logical pixel.
TEST_F(DenseScreenTest, AnalysisChartsAreDrawnAtTheDevicePixelRatio) {
  Start();
  auto* window = OpenAnalysisWindow<AnalysisWindow>();
  ASSERT_NE(window, nullptr);
  for (const char* name : {"SoaChart", "PhaseChart"}) {
    auto* chart = Find<PlotView>(*window, name);
    const QPixmap shown = chart->grab();
    ASSERT_EQ(shown.devicePixelRatio(), 2);
    const QImage device = shown.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(device.size(), chart->size() * 2);

    // The plot's left edge: one logical pixel wide, so exactly two device pixels of black with
    // no grey beside them.
    const QRectF plot = chart->Scene().plot;
    const int edge = 2 * int(std::floor(plot.left()));
    const int row = int(plot.center().y()) * 2;
    EXPECT_EQ(device.pixelColor(edge, row), QColor(Qt::black)) << name;
    EXPECT_EQ(device.pixelColor(edge + 1, row), QColor(Qt::black)) << name;
    EXPECT_EQ(device.pixelColor(edge - 1, row), QColor(Qt::white)) << name;

    // An enlarged normal picture repeats each pixel twice across; this one does not.
    int finer = 0;
    for (int y = 0; y < device.height(); ++y) {
      for (int x = 0; x + 1 < device.width(); x += 2) {
        finer += device.pixel(x, y) != device.pixel(x + 1, y) ? 1 : 0;
      }
    }
    EXPECT_GT(finer, 1000) << name;
  }
}

// Text drawn at the screen's own resolution still fits where the layout, made in logical pixels,
// put it: every figure and caption whole, the verdict in view, at the window's first size.
TEST_F(DenseScreenTest, AnalysisTableShowsEveryFigureWhole) {
  Start();
  auto* window = OpenAnalysisWindow<AnalysisWindow>();
  ASSERT_NE(window, nullptr);
  window->resize(1000, 760);
  for (int pass = 0; pass < 2; ++pass) QApplication::processEvents();
  auto* table = Find<QTableWidget>(*window, "FiguresTable");
  ASSERT_NE(table->item(0, 0)->text(), QStringLiteral("--"));
  ExpectTableShowsEveryText(*table, "dense");
}

}  // namespace
}  // namespace korvane
