// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/phasechart.h"

#include <QPolygonF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/analysisinputs.h"
#include "canvas/colors.h"
#include "core/designparams.h"
#include "core/numbertext.h"

namespace korvane {
namespace {

// The built-in design with one load of 8 Ω at φ = 60°, its phase sweep as the window makes it.
ChartData OneLoad(const QString& rl1, const QString& phase = QStringLiteral("60")) {
  TextDesignParams design;
  design.Set(DesignInput::Rl1, rl1);
  design.Set(DesignInput::Rl2, QStringLiteral("0"));
  AnalysisTexts own;
  own.Set(AnalysisInput::PhaseDeg, phase);
  ChartData data;
  data.result = Analyse(ReadAnalysisInputs(design, own));
  const AnalysisInputs& in = data.result.inputs;
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (in.loads[k] > 0) data.sweeps[k] = SweepPhase(in, in.loads[k], 46);
  }
  return data;
}

TEST(PhaseScene, SaysSoWithoutALoad) {
  const PlotScene scene = BuildPhaseScene(OneLoad(QStringLiteral("0")), QSizeF(600, 250), QFont());
  EXPECT_FALSE(scene.x || scene.y);
  ASSERT_EQ(scene.labels.size(), 1U);
  EXPECT_EQ(scene.labels[0].text, QStringLiteral("負荷がありません"));
}

// The angle of 60° is marked across the plot, and the load's two dots sit on it: Ppk read on the
// left axis, EPDR on the right one, whose value at a height comes from its own tick labels.
void ExpectMarkedAt60(const ChartData& data) {
  const PlotScene scene = BuildPhaseScene(data, QSizeF(600, 250), QFont());
  ASSERT_TRUE(scene.x && scene.y);
  EXPECT_EQ(scene.x->Lo(), 0);
  EXPECT_EQ(scene.x->Hi(), 90);
  const LoadFigures& f = *data.result.loads[0];
  const double px = *scene.x->ToPixel(60);

  bool chosen = false;
  std::vector<QPointF> dots;
  for (const PlotStroke& stroke : scene.strokes) {
    if (stroke.pen.style() == Qt::DashDotLine) {
      chosen = true;
      EXPECT_EQ(stroke.path.boundingRect().left(), std::floor(px) + 0.5);
      EXPECT_EQ(stroke.path.boundingRect().height(), scene.plot.height());
    }
    if (stroke.clipped && stroke.brush.color() == colors::kLoadColors[0]) {
      for (const QPolygonF& dot : stroke.path.toSubpathPolygons()) {
        dots.push_back(dot.boundingRect().center());
      }
    }
  }
  EXPECT_TRUE(chosen);
  // The curves run over the whole axis, from |φ| = 0 to 89.9°, whichever side the sweep is on.
  bool curve = false;
  for (const PlotStroke& stroke : scene.strokes) {
    if (stroke.pen.color() != colors::kLoadColors[0] || stroke.brush.style() != Qt::NoBrush)
      continue;
    curve = true;
    EXPECT_NEAR(stroke.path.boundingRect().left(), *scene.x->ToPixel(0), 1e-6);
    EXPECT_NEAR(stroke.path.boundingRect().right(), *scene.x->ToPixel(89.9), 1e-6);
  }
  EXPECT_TRUE(curve);
  ASSERT_EQ(dots.size(), 2U);
  for (const QPointF& dot : dots) EXPECT_NEAR(dot.x(), px, 1e-6);
  EXPECT_NEAR(dots[0].y(), *scene.y->ToPixel(f.peak.watts), 1e-6);

  std::vector<std::pair<double, double>> right;  // (height, value) of each right-hand label
  for (const PlotLabel& label : scene.labels) {
    if (label.box.left() == scene.plot.right() + 4) {
      right.emplace_back(label.box.center().y(), ParseNumber(label.text));
    }
  }
  ASSERT_GE(right.size(), 2U);
  const auto [y0, v0] = right.front();
  const auto [y1, v1] = right.back();
  const double epdr = v0 + (dots[1].y() - y0) * (v1 - v0) / (y1 - y0);
  EXPECT_NEAR(epdr, f.epdr, 1e-6 * std::fabs(f.epdr));
}

// The chosen angle is marked with its figures; the chart is of |φ|, so a capacitive −60° is
// marked where 60° is.
TEST(PhaseScene, MarksTheChosenAngleOnBothCurves) {
  for (const char* phase : {"60", "-60"}) {
    SCOPED_TRACE(phase);
    ExpectMarkedAt60(OneLoad(QStringLiteral("8"), QString::fromLatin1(phase)));
  }
}

}  // namespace
}  // namespace korvane
