// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "canvas/colors.h"
#include "core/designparams.h"
#include "plot/analysisplots.h"
#include "plot/plotscene.h"

namespace korvane {
namespace {

// The top of a linear axis: the next of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten.
TEST(NiceCeiling, AxisTops) {
  const struct {
    double value;
    double top;
  } tops[] = {{5.75, 6}, {6, 6}, {0.0131, 0.015}, {81, 100}, {1000, 1000}, {0, 1}, {-3, 1}};
  for (const auto& t : tops) EXPECT_EQ(NiceCeiling(t.value), t.top) << t.value;
}

// A polyline keeps the direction of a segment that runs far off the plot, and a point without a
// pixel splits it.
TEST(PolylineBuilder, CutsFarSegmentsAndBreaksAtMissingPoints) {
  PolylineBuilder line(QRectF(0, 0, 100, 100));  // the guard box: -100 to 200 each way
  line.Add(QPointF(50, 50));
  line.Add(QPointF(50 + 1e9, 50 + 2e9));  // leaves through the bottom, y = 200, at x = 125
  line.Add(std::nullopt);
  line.Add(QPointF(10, 10));
  line.Add(QPointF(20, 30));
  const QPainterPath path = line.Take();
  ASSERT_EQ(path.elementCount(), 4);
  EXPECT_TRUE(path.elementAt(0).isMoveTo());
  EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(50, 50));
  EXPECT_NEAR(path.elementAt(1).x, 125, 1e-6);
  EXPECT_NEAR(path.elementAt(1).y, 200, 1e-6);
  EXPECT_TRUE(path.elementAt(2).isMoveTo());
  EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(10, 10));
  EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(20, 30));
}

// Points within half a pixel of the last one drawn are passed over, but a piece still ends at its
// own last point.
TEST(PolylineBuilder, PassesOverPointsLessThanHalfAPixelApart) {
  PolylineBuilder line(QRectF(0, 0, 100, 100));
  for (int k = 0; k <= 10; ++k) line.Add(QPointF(10 + 0.1 * k, 10));  // 1 px in tenths
  line.Add(QPointF(20, 10));
  const QPainterPath path = line.Take();
  ASSERT_EQ(path.elementCount(), 4);  // 10, 10.5 or so, 11, 20
  EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 10));
  EXPECT_GE(path.elementAt(1).x - 10, 0.5);
  EXPECT_NEAR(path.elementAt(2).x, 11, 1e-12);
  EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(20, 10));
}

// The SOA chart of one 8 Ω load at φ = 60° on a 30 V supply with Ro = 0 and Vsat = 0, on linear
// axes: 0 to 60 V, and 0 to 6 A (1.15 × the rated 150 W / 30 V = 5.75 A, the next step up). The
// peak is Howard's, at u = 150° − 20°: Vce = 30 − 30·sin 190°, Ic = 30·sin 130° / 8; its mark sits
// there, the trajectory is drawn solid in the load's colour and the resistive line dashed.
TEST(SoaScene, MarksThePeakAndDrawsBothLinesOfTheLoad) {
  constexpr double kDegree = std::numbers::pi / 180;
  TextDesignParams design;
  design.Set(DesignInput::SupplyRo, QStringLiteral("0"));
  design.Set(DesignInput::Vsat, QStringLiteral("0"));
  design.Set(DesignInput::Rl2, QStringLiteral("0"));
  AnalysisTexts own;
  own.Set(AnalysisInput::PhaseDeg, QStringLiteral("60"));
  ChartData data;
  data.result = Analyse(ReadAnalysisInputs(design, own));
  data.loads = TraceLoads(data.result);
  data.derated = DeratedForChart(data.result);
  const PlotScene scene = BuildSoaScene(data, AxisScale::Linear, QSizeF(700, 450), QFont());
  ASSERT_TRUE(scene.x && scene.y);
  EXPECT_EQ(scene.x->Hi(), 60);
  EXPECT_EQ(scene.y->Hi(), 6);

  const QColor green = colors::kLoadColors[0];
  const QPointF peak(
      scene.plot.left() + scene.plot.width() * (30 - 30 * std::sin(190 * kDegree)) / 60,
      scene.plot.bottom() - scene.plot.height() * (30 * std::sin(130 * kDegree) / 8) / 6);
  bool marked = false;
  bool solid = false;
  bool dashed = false;
  for (const PlotStroke& stroke : scene.strokes) {
    if (!stroke.clipped) continue;  // the legend's samples
    if (stroke.brush.color() == green && stroke.brush.style() == Qt::SolidPattern) {
      const QPointF centre = stroke.path.boundingRect().center();
      marked = marked || std::hypot(centre.x() - peak.x(), centre.y() - peak.y()) < 1e-6;
    }
    if (stroke.pen.color() == green && stroke.brush.style() == Qt::NoBrush) {
      (stroke.pen.style() == Qt::DashLine ? dashed : solid) = true;
    }
  }
  EXPECT_TRUE(marked);
  EXPECT_TRUE(solid);
  EXPECT_TRUE(dashed);
}

}  // namespace
}  // namespace korvane
