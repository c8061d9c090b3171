// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/linechart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/colors.h"

namespace korvane {
namespace {

const QSizeF kSize(500, 300);

// Tj against f on a log axis, 5 Hz to 20 kHz fixed, with a limit above the curve and the chosen
// frequency marked.
LineChart TemperatureChart() {
  LineChart chart;
  chart.x = {AxisScale::Log, QStringLiteral("f"), QStringLiteral("Hz"), AxisRange{5, 20000}, false};
  chart.left = {AxisScale::Linear, QStringLiteral("Tj"), QStringLiteral("℃"), std::nullopt, false};
  chart.series.push_back({{{5, 143}, {50, 97.5}, {20000, 61}},
                          PlotPen(colors::kGreen, 1.5),
                          false,
                          false,
                          QStringLiteral("Rl-1")});
  chart.guides.push_back(
      {Qt::Horizontal, 150, ThinPen(colors::kRed, Qt::DashLine), QStringLiteral("Tj,max")});
  chart.guides.push_back({Qt::Vertical, 20, ThinPen(colors::kGray, Qt::DashDotLine), QString()});
  chart.marks.push_back({QPointF(50, 97.5), colors::kGreen});
  return chart;
}

bool HasLabel(const PlotScene& scene, const QString& text) {
  for (const PlotLabel& label : scene.labels) {
    if (label.text == text) return true;
  }
  return false;
}

// A linear axis without a range of its own spans the data and the guides, widened to whole
// steps of 1, 2 or 5; a log axis keeps the range it is given.
TEST(LineChart, AxesSpanTheDataAndTheGuides) {
  const PlotScene scene = BuildLineChart(TemperatureChart(), kSize, QFont());
  ASSERT_TRUE(scene.x && scene.y);
  EXPECT_EQ(scene.x->Scale(), AxisScale::Log);
  EXPECT_EQ(scene.x->Lo(), 5);
  EXPECT_EQ(scene.x->Hi(), 20000);
  EXPECT_EQ(scene.y->Lo(), 60);  // 61 to 150 in steps of 20
  EXPECT_EQ(scene.y->Hi(), 160);
  EXPECT_FALSE(scene.yRight);
  EXPECT_TRUE(HasLabel(scene, QStringLiteral("Tj (℃)")));
  EXPECT_TRUE(HasLabel(scene, QStringLiteral("f (Hz)")));
  EXPECT_TRUE(HasLabel(scene, QStringLiteral("Tj,max")));
  EXPECT_TRUE(HasLabel(scene, QStringLiteral("Rl-1")));
}

// The guides run across the plot where their values map, and the mark sits on its point.
TEST(LineChart, GuidesAndMarksLieOnTheirValues) {
  const PlotScene scene = BuildLineChart(TemperatureChart(), kSize, QFont());
  ASSERT_TRUE(scene.x && scene.y);
  bool limit = false;
  bool chosen = false;
  bool mark = false;
  for (const PlotStroke& stroke : scene.strokes) {
    const QRectF box = stroke.path.boundingRect();
    if (stroke.pen.color() == colors::kRed) {
      limit = true;
      EXPECT_EQ(box.top(), std::floor(*scene.y->ToPixel(150)) + 0.5);
      EXPECT_EQ(box.width(), scene.plot.width());
    } else if (stroke.pen.style() == Qt::DashDotLine) {
      chosen = true;
      EXPECT_EQ(box.left(), std::floor(*scene.x->ToPixel(20)) + 0.5);
      EXPECT_EQ(box.height(), scene.plot.height());
    } else if (stroke.brush.style() != Qt::NoBrush && stroke.brush.color() == colors::kGreen) {
      mark = true;
      EXPECT_NEAR(box.center().x(), *scene.x->ToPixel(50), 1e-9);
      EXPECT_NEAR(box.center().y(), *scene.y->ToPixel(97.5), 1e-9);
    }
  }
  EXPECT_TRUE(limit && chosen && mark);
}

// A right axis of its own for the series on it, and the read-out names every axis in its units.
TEST(LineChart, ReadsOutEachAxisInItsUnits) {
  LineChart chart;
  chart.x = {AxisScale::Log, QStringLiteral("f"), QStringLiteral("Hz"), AxisRange{10, 1000}, false};
  chart.left = {AxisScale::Linear, QStringLiteral("|Z|"), QStringLiteral("Ω"), std::nullopt, true};
  chart.right = ChartAxis{AxisScale::Linear, QStringLiteral("φ"), QStringLiteral("°"),
                          AxisRange{-90, 90}, false};
  chart.series.push_back({{{10, 6}, {1000, 12}}, PlotPen(colors::kGreen, 1.5), false, false, {}});
  chart.series.push_back(
      {{{10, 30}, {1000, -20}}, ThinPen(colors::kGreen, Qt::DashLine), true, false, {}});
  const PlotScene scene = BuildLineChart(chart, kSize, QFont());
  ASSERT_TRUE(scene.x && scene.y && scene.yRight);
  EXPECT_EQ(scene.y->Lo(), 0);  // from zero
  EXPECT_EQ(scene.yRight->Lo(), -90);
  const QPointF at(*scene.x->ToPixel(100), *scene.yRight->ToPixel(0));
  const QString readout = LineReadout(scene, at);
  EXPECT_TRUE(readout.startsWith(QStringLiteral("f = 100 Hz   |Z| = "))) << readout.toStdString();
  EXPECT_TRUE(readout.endsWith(QStringLiteral("   φ = 0 °"))) << readout.toStdString();
  EXPECT_TRUE(LineReadout(scene, QPointF(0, 0)).isEmpty());
}

TEST(LineChart, SaysSoWithNothingToDraw) {
  LineChart chart;
  chart.emptyText = QStringLiteral("曲線がありません");
  const PlotScene scene = BuildLineChart(chart, kSize, QFont());
  EXPECT_FALSE(scene.x);
  EXPECT_TRUE(HasLabel(scene, chart.emptyText));
}

}  // namespace
}  // namespace korvane
