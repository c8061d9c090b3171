// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/soachart.h"

#include <QPainterPath>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/analysisinputs.h"
#include "canvas/colors.h"
#include "core/designparams.h"
#include "tests/support/scopedlanguage.h"

namespace korvane {
namespace {

// What the SOA chart draws for the inputs, as the window works it out.
ChartData ChartDataOf(const TDesignParams& design, const AnalysisTexts& own) {
  ChartData data;
  KeptCurveStages kept;
  data.result = Analyse(
      ReadAnalysisInputs(design, own), kept,
      [&](std::size_t k, const LoadFigures& figures) { data.loads[k] = TraceLoad(figures); });
  data.derated = DeratedForChart(data.result);
  return data;
}

// The SOA chart of one 8 Ω load at φ = 60° on a 30 V supply with Ro = 0 and Vsat = 0, on linear
// axes: 0 to 60 V, and 0 to 6 A (1.15 × the rated 150 W / 30 V = 5.75 A, the next step up). The
// stage is the simplest one, typed as such (no rise of the mains, a regulated supply, no emitter
// resistors, no bias), so the peak is Howard's, at u = 150° − 20°: Vce = 30 − 30·sin 190°,
// Ic = 30·sin 130° / 8. The analysis finds its dissipation exactly, and its place as closely as
// the place of a smooth maximum can be found from its values; the mark sits at the place found,
// the trajectory is drawn solid in the load's colour and the resistive line dashed.
TEST(SoaScene, MarksThePeakAndDrawsBothLinesOfTheLoad) {
  constexpr double kDegree = std::numbers::pi / 180;
  TextDesignParams design;
  design.Set(DesignInput::SupplyRo, QStringLiteral("0"));
  design.Set(DesignInput::Vsat, QStringLiteral("0"));
  design.Set(DesignInput::Rl2, QStringLiteral("0"));
  AnalysisTexts own;
  own.Set(AnalysisInput::PhaseDeg, QStringLiteral("60"));
  own.Set(AnalysisInput::MainsTolPct, QStringLiteral("0"));
  own.Set(AnalysisInput::Regulated, QStringLiteral("1"));
  own.Set(AnalysisInput::EmitterRe, QStringLiteral("0"));
  own.Set(AnalysisInput::Iq, QStringLiteral("0"));
  const ChartData data = ChartDataOf(design, own);
  const PlotScene scene = BuildSoaScene(data, AxisScale::Linear, QSizeF(700, 450), QFont());
  ASSERT_TRUE(scene.x && scene.y);
  EXPECT_EQ(scene.x->Hi(), 60);
  EXPECT_EQ(scene.y->Hi(), 6);

  const PeakDissipation& found = data.result.loads[0]->peak;
  const VceIc howard{30 - 30 * std::sin(190 * kDegree), 30 * std::sin(130 * kDegree) / 8};
  EXPECT_LT(std::fabs(found.watts / (howard.vce * howard.ic) - 1), 1e-12);
  EXPECT_LT(std::fabs(found.point.vce / howard.vce - 1), 1e-7);  // a flat maximum's place
  EXPECT_LT(std::fabs(found.point.ic / howard.ic - 1), 1e-7);

  const QColor green = colors::kLoadColors[0];
  const QPointF peak(scene.plot.left() + scene.plot.width() * found.point.vce / 60,
                     scene.plot.bottom() - scene.plot.height() * found.point.ic / 6);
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

// A chart drawn after the language changed speaks the new one throughout, the names of the
// single-pulse lines included, though the analysis it draws was made before the change.
TEST(SoaScene, DrawnInTheLanguageInUse) {
  TextDesignParams design;
  AnalysisTexts own;
  own.Set(AnalysisInput::ZthFoster, QStringLiteral("0.1:0.001; 0.3:0.02; 0.6:0.4"));
  own.Set(AnalysisInput::Ilim, QStringLiteral("10"));
  own.Set(AnalysisInput::TLimitMs, QStringLiteral("3"));
  const ChartData data = ChartDataOf(design, own);
  const ScopedEnglish english;
  const PlotScene scene = BuildSoaScene(data, AxisScale::Log, QSizeF(900, 600), QFont());
  QStringList texts;
  for (const PlotLabel& label : scene.labels) texts << label.text;
  for (const char* expected : {"φ=0 (resistive load)", "Single-pulse Pc", "Short circuit",
                               "Ppk point", "½ period 25 ms"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_TRUE(texts.filter(QStringLiteral("Derated (")).size() == 1)
      << texts.join(u'|').toStdString();
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  EXPECT_TRUE(texts.filter(japanese).isEmpty()) << texts.filter(japanese).join(u'|').toStdString();
}

// The linear axes hold every trajectory whole. With the mains 10 % high (the default) the rail
// reaches 33 V, and into an 8 Ω load at φ = 80° the conducting device sees up to about 63.6 V,
// past 2·Vcc.
TEST(SoaScene, LinearAxesHoldTheWholeTrajectoryOnTheHighRail) {
  TextDesignParams design;
  AnalysisTexts own;
  own.Set(AnalysisInput::PhaseDeg, QStringLiteral("80"));
  const ChartData data = ChartDataOf(design, own);
  const PlotScene scene = BuildSoaScene(data, AxisScale::Linear, QSizeF(700, 450), QFont());
  ASSERT_TRUE(scene.x && scene.y);
  VceIc largest;
  for (const std::optional<LoadCurves>& load : data.loads) {
    if (!load) continue;
    for (const VceIc& point : load->trajectory) {
      largest.vce = std::max(largest.vce, point.vce);
      largest.ic = std::max(largest.ic, point.ic);
    }
  }
  EXPECT_LE(largest.vce, scene.x->Hi());
  EXPECT_LE(largest.ic, scene.y->Hi());
}

}  // namespace
}  // namespace korvane
