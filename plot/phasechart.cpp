// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/phasechart.h"

#include <QCoreApplication>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "canvas/colors.h"
#include "plot/axisframe.h"
#include "plot/legend.h"
#include "plot/polylinebuilder.h"

namespace korvane {

namespace {

// Draws each load's Ppk and EPDR against the size of the phase angle, on two value axes with a
// common angle axis. The sweeps set both value ranges, the ranges set the label widths and so the
// plot's rectangle, and the curves are then mapped into it. The chosen angle becomes a vertical
// line, with dots on it taken from the result's own figures for that angle. It builds its scene
// directly, without BuildLineChart, but shares the frame, legend and polyline helpers.
constexpr double kPhaseAxisEnd = 90;  // degrees: the sweep's last point sits just inside
const QColor kChosenPhase(64, 64, 64);

}  // namespace

PlotScene BuildPhaseScene(const ChartData& data, QSizeF size, const QFont& font) {
  const SceneMetrics metrics(font);
  const double line = metrics.height();
  // Starting at 0 keeps zero on both value axes, and epdrLo leaves it only when a sweep goes
  // negative.
  double ppkTop = 0;
  double epdrLo = 0;
  double epdrHi = 0;
  bool any = false;
  for (const std::vector<PhasePoint>& sweep : data.sweeps) {
    for (const PhasePoint& p : sweep) {
      any = true;
      ppkTop = std::max(ppkTop, p.ppk);
      epdrLo = std::min(epdrLo, p.epdr);
      epdrHi = std::max(epdrHi, p.epdr);
    }
  }
  if (!any)
    return MessageScene(size, font, QCoreApplication::translate("Charts", "負荷がありません"));
  // A twentieth is added before rounding, so a peak of 100 W is passed on as 105 and the curve
  // stays below the top.
  const AxisRange ppk{0, NiceCeiling(1.05 * ppkTop)};
  // The negative end is rounded by its size and then given its sign back: a lowest EPDR of -2 is
  // passed on as 2.1 and negated.
  const AxisRange epdr{epdrLo < 0 ? -NiceCeiling(-1.05 * epdrLo) : 0, NiceCeiling(1.05 * epdrHi)};
  const int maxYLabels = std::max(2, static_cast<int>((size.height() - 5 * line) / (1.8 * line)));
  // Mapped onto 0 to 1 only to measure the labels and to learn whether the ranges can be mapped,
  // before the plot's rectangle exists.
  const auto ppkProbe = AxisMapping::Make(AxisScale::Linear, ppk.lo, ppk.hi, 0, 1);
  const auto epdrProbe = AxisMapping::Make(AxisScale::Linear, epdr.lo, epdr.hi, 0, 1);
  if (!ppkProbe || !epdrProbe) {
    return MessageScene(size, font, NoRangeText());
  }

  PlotScene scene = EmptyScene(size, font);
  const QString ppkTitle = QStringLiteral("Ppk (W)");
  const QString epdrTitle = QStringLiteral("EPDR (Ω)");
  const double leftWidth = LabelWidth(metrics, *ppkProbe, maxYLabels);
  const double rightWidth = LabelWidth(metrics, *epdrProbe, maxYLabels);
  const double left = kScenePad + leftWidth + 6;
  const double right =
      kScenePad + std::max(rightWidth, metrics.Width(QStringLiteral("90")) / 2) + 6;
  // Room for one row of titles and one of legend; the height AddLegend returns is not used, so the
  // two entries have to share a row.
  const double top = kScenePad + 2 * line + 4;
  const double bottom = kScenePad + 2 * line + 6;
  scene.plot = QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
  if (scene.plot.width() < 20 || scene.plot.height() < 20) return EmptyScene(size, font);
  scene.x =
      AxisMapping::Make(AxisScale::Linear, 0, kPhaseAxisEnd, scene.plot.left(), scene.plot.right());
  scene.y =
      AxisMapping::Make(AxisScale::Linear, ppk.lo, ppk.hi, scene.plot.bottom(), scene.plot.top());
  // Kept in a local, not in the scene; only the Ppk mapping is stored there as y.
  const auto epdrAxis =
      AxisMapping::Make(AxisScale::Linear, epdr.lo, epdr.hi, scene.plot.bottom(), scene.plot.top());
  const AxisMapping& x = *scene.x;

  // Titles at the tops of the two value axes and under the angle axis, and what the two line
  // styles are.
  scene.labels.push_back({QRectF(kScenePad, kScenePad, size.width() / 2, line),
                          Qt::AlignLeft | Qt::AlignTop, ppkTitle, colors::kBlack});
  scene.labels.push_back({QRectF(size.width() / 2, kScenePad, size.width() / 2 - kScenePad, line),
                          Qt::AlignRight | Qt::AlignTop, epdrTitle, colors::kBlack});
  std::vector<LegendEntry> legend{
      {PlotPen(colors::kBlack, 1.5), false, QStringLiteral("Ppk")},
      {ThinPen(colors::kBlack, Qt::DashLine), false, QStringLiteral("EPDR")}};
  AddLegend(scene, metrics, QRectF(left, kScenePad + line + 2, scene.plot.width(), line), legend);
  scene.labels.push_back(
      {QRectF(scene.plot.left(), scene.plot.bottom() + 3 + line, scene.plot.width(), line),
       Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("|φ| (°)"), colors::kBlack});

  AxisFrame frame(scene, metrics);
  frame.XAxis(x, std::max(2, static_cast<int>(scene.plot.width() /
                                              (metrics.Width(QStringLiteral("90")) + 18))));
  frame.YAxis(*scene.y, maxYLabels, true, leftWidth);
  frame.YAxis(*epdrAxis, maxYLabels, false, rightWidth);

  // The chosen angle, then each load's two curves with a dot where the angle crosses them.
  // The axis is |φ|: a capacitive sweep (run on the side of the chosen angle, since clipped the two
  // sides differ) and its angle are drawn where the inductive ones of the same size would be.
  const double phase = std::fabs(data.result.inputs.phaseDeg);
  // Added before the curves, so they are painted over it. A chosen angle of -45° is drawn at 45.
  if (const auto px = x.ToPixel(phase)) {
    QPainterPath chosen(QPointF(Snap(*px), scene.plot.top()));
    chosen.lineTo(Snap(*px), scene.plot.bottom());
    scene.strokes.push_back(
        {chosen, ThinPen(kChosenPhase, Qt::DashDotLine), Qt::NoBrush, true, false});
  }
  // The sweep's angles lose their sign just as the chosen one does; otherwise a capacitive sweep
  // would fall left of the axis.
  const auto angle = [](const PhasePoint& p) { return std::fabs(p.phaseDeg); };
  const auto peak = [](const PhasePoint& p) { return p.ppk; };
  const auto resistance = [](const PhasePoint& p) { return p.epdr; };
  QPainterPath dots[kLoadCount];
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (data.sweeps[k].empty()) continue;
    const QColor& color = colors::kLoadColors[k];
    scene.strokes.push_back(
        {PolylineOf(scene.plot, x, *scene.y, data.sweeps[k], angle, peak), PlotPen(color, 1.5)});
    scene.strokes.push_back(
        {PolylineOf(scene.plot, x, *epdrAxis, data.sweeps[k], angle, resistance),
         ThinPen(color, Qt::DashLine)});
    // These figures are not read off the sweep, so a dot does not depend on the sweep having a
    // point at that angle. A load without them keeps its curves and gets no dots.
    if (const std::optional<LoadFigures>& f = data.result.loads[k]) {
      for (const auto& at : {ScenePoint(x, *scene.y, phase, f->peak.watts),
                             ScenePoint(x, *epdrAxis, phase, f->epdr)}) {
        // Either point may have no place on its axis; the other is still drawn.
        if (at) dots[k].addEllipse(*at, kMarkRadius - 1, kMarkRadius - 1);
      }
      scene.strokes.push_back({dots[k], QPen(colors::kWhite, 1), color});
    }
  }
  frame.Finish();
  return scene;
}

}  // namespace korvane
