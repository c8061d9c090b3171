// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/soachart.h"

#include <QCoreApplication>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/analysisfigures.h"
#include "canvas/colors.h"
#include "core/numbertext.h"
#include "plot/axisframe.h"
#include "plot/legend.h"
#include "plot/polylinebuilder.h"

namespace korvane {

namespace {

// Points for a curve of the boundary: on log-log axes each piece is a straight line.
constexpr int kCurvePoints = 64;
// How far the log axes reach at most: beyond it a figure is a corner case, not a design.
constexpr double kLogSpan = 1e6;

const QColor kSecondBreakdown(230, 120, 0);
const QColor kVceoLine(96, 96, 96);
const QColor kPulsed(176, 48, 96);
const QColor kShortCircuit(0, 0, 0);

// The single-pulse limits at the case temperature of the derated boundary drawn: the hottest
// load's, whose pulsed limits were taken at that Tc.
const std::vector<PulsedLimit>* PulsedForChart(const ChartData& data) {
  const LoadFigures* hottest = nullptr;
  for (const std::optional<LoadFigures>& load : data.result.loads) {
    if (load && load->thermal && (!hottest || load->tc > hottest->tc)) hottest = &*load;
  }
  return hottest ? &hottest->thermal->pulsed : nullptr;
}

bool Positive(double v) {
  return v > 0 && std::isfinite(v);
}

// A load's caption, with the drive level of the trajectory drawn where it is not the clipping
// point itself: "Rl-1 8 Ω (+6 dB)", or at idle where the idle is the worst. A load with an
// impedance curve is drawn at its worst frequency: "Rl-1 曲線 45.2 Hz".
QString LoadCaption(std::size_t k, const ChartData& data, double driveDb) {
  const std::optional<CurveFigures>& curve = data.result.curves[k];
  QString caption =
      curve
          ? QCoreApplication::translate("Charts", "Rl-%1 曲線 %2 Hz")
                .arg(k + 1)
                .arg(FormatNumber(RoundSignificant(curve->WorstHz(), 3)))
          : QStringLiteral("Rl-%1 %2 Ω").arg(k + 1).arg(FormatNumber(data.result.inputs.loads[k]));
  if (std::isinf(driveDb)) {
    return QCoreApplication::translate("Charts", "%1 (アイドル)").arg(caption);
  }
  const double rounded = std::round(driveDb * 100) / 100;
  if (rounded == 0) return caption;
  return caption + QStringLiteral(" (%1%2 dB)")
                       .arg(rounded > 0 ? QStringLiteral("+") : QString(), FormatNumber(rounded));
}

// The value ranges of the SOA chart.
std::pair<AxisRange, AxisRange> SoaRanges(const ChartData& data, AxisScale scale) {
  const AnalysisInputs& in = data.result.inputs;
  double maxCurrent = 0;
  for (const auto& load : data.loads) {
    if (load) maxCurrent = std::max(maxCurrent, load->peakCurrent);
  }
  // The short circuit's point is on the chart too.
  if (const auto& shortCircuit = data.result.shortCircuit;
      shortCircuit && Positive(shortCircuit->ic)) {
    maxCurrent = std::max(maxCurrent, shortCircuit->ic);
  }
  const std::optional<SecondBreakdownLine>& sb = in.secondBreakdown;
  if (scale == AxisScale::Linear) {
    // The trajectories, and the rated boundary at the supply voltage, with room above. Stresses
    // are taken at the high rail, where the off device sees up to twice it.
    const double top = std::max(maxCurrent, std::min(in.icMax, in.pc25 / in.vcc));
    return {{0, 2 * in.HighRail()}, {0, Positive(top) ? NiceCeiling(1.15 * top) : 1}};
  }
  // From the lowest Vce the device sees (Vsat) and the second-breakdown points to Vceo or twice
  // the high rail, the most the off device sees.
  AxisRange x{std::numeric_limits<double>::infinity(), std::max(in.vceo, 2 * in.HighRail())};
  for (double v : {in.vsat, sb ? sb->v1 : 0.0, sb ? sb->v2 : 0.0}) {
    if (Positive(v)) x.lo = std::min(x.lo, v);
  }
  if (!std::isfinite(x.lo)) x.lo = in.vcc / 100;
  x.lo = std::max(x.lo, x.hi / kLogSpan);
  // From well below the trajectories' peaks and the boundary at the right end up to IcMax.
  AxisRange y{std::numeric_limits<double>::infinity(), maxCurrent};
  y.hi = std::max({y.hi, in.icMax, sb ? sb->i1 : 0.0});
  if (maxCurrent > 0) {
    y.hi = std::min(y.hi, maxCurrent * 1000);
    y.lo = maxCurrent / 100;
  }
  for (double i : {data.result.rated.AllowedIc(std::min(in.vceo, x.hi)), sb ? sb->i2 : 0.0}) {
    if (Positive(i)) y.lo = std::min(y.lo, i);
  }
  if (!Positive(y.hi)) y.hi = 1;
  if (!Positive(y.lo) || y.lo >= y.hi) y.lo = y.hi / 100;
  y.lo = std::max(y.lo, y.hi / kLogSpan);
  const auto xDecades = DecadesAround(x.lo, x.hi);
  const auto yDecades = DecadesAround(y.lo, y.hi);
  return {{xDecades.first, xDecades.second}, {yDecades.first, yDecades.second}};
}

// A boundary's outline from the left end of the axis, ending in its drop to zero at Vceo.
std::vector<VceIc> OutlineFor(const SoaBoundary& boundary, const AxisMapping& x) {
  const bool log = x.Scale() == AxisScale::Log;
  std::vector<VceIc> points;
  if (!log) points.push_back({0, boundary.AllowedIc(0)});
  const double from = log ? x.Lo() : x.Hi() * 1e-4;
  const std::vector<VceIc> outline = boundary.Outline(from, log ? 2 : kCurvePoints);
  points.insert(points.end(), outline.begin(), outline.end());
  return points;
}

}  // namespace

PlotScene BuildSoaScene(const ChartData& data, AxisScale scale, QSizeF size, const QFont& font) {
  const AnalysisInputs& in = data.result.inputs;
  const SceneMetrics metrics(font);
  const double line = metrics.height();
  const auto [xRange, yRange] = SoaRanges(data, scale);
  const auto xProbe = AxisMapping::Make(scale, xRange.lo, xRange.hi, 0, 1);
  const auto yProbe = AxisMapping::Make(scale, yRange.lo, yRange.hi, 0, 1);
  if (!xProbe || !yProbe) {
    return MessageScene(size, font, NoRangeText());
  }

  PlotScene scene = EmptyScene(size, font);
  // Labels 1.3 lines apart on average: on log axes the closest, 1 and 2, are still a line and
  // a half apart.
  const int maxYLabels = std::max(2, static_cast<int>((size.height() - 6 * line) / (1.3 * line)));
  const double yLabelWidth = LabelWidth(metrics, *yProbe, maxYLabels);
  const double left =
      kScenePad + std::max(yLabelWidth, metrics.Width(QStringLiteral("Ic (A)"))) + 6;
  const double right = kScenePad + metrics.Width(FormatNumber(xRange.hi)) / 2 + 2;

  // The legend above the plot, the axis titles at the ends of the axes.
  const ChartBoundary& derated = data.derated;
  std::vector<LegendEntry> legend{
      {PlotPen(colors::kBlue, 1.5), false, QStringLiteral("25℃")},
      {PlotPen(colors::kRed, 1.5), false,
       QCoreApplication::translate("Charts", "軽減後 (%1℃, Tc %2℃)")
           .arg(FormatNumber(in.tempLimit), FormatNumber(RoundSignificant(derated.tc, 3)))},
  };
  if (in.secondBreakdown) {
    legend.push_back({ThinPen(kSecondBreakdown, Qt::DotLine), false, QStringLiteral("S/b (25℃)")});
  }
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (data.loads[k]) {
      legend.push_back({PlotPen(colors::kLoadColors[k], 2), false,
                        LoadCaption(k, data, data.loads[k]->driveDb), colors::kLoadColors[k]});
    }
  }
  legend.push_back({ThinPen(colors::kGray, Qt::DashLine), false,
                    QCoreApplication::translate("Charts", "φ=0 (抵抗負荷)")});
  const std::vector<PulsedLimit>* pulsed = PulsedForChart(data);
  if (pulsed && !pulsed->empty()) {
    legend.push_back({ThinPen(kPulsed, Qt::DashLine), false,
                      QCoreApplication::translate("Charts", "単発パルスの Pc")});
  }
  const std::optional<ShortCircuitFigures>& shortCircuit = data.result.shortCircuit;
  if (shortCircuit) {
    legend.push_back({PlotPen(shortCircuit->safe ? kShortCircuit : colors::kRed, 1), true,
                      QCoreApplication::translate("Charts", "短絡")});
  }
  legend.push_back(
      {PlotPen(colors::kGray, 1), true, QCoreApplication::translate("Charts", "Ppk の点")});
  const QRectF legendArea(left, kScenePad, size.width() - left - right, size.height());
  const double legendHeight = AddLegend(scene, metrics, legendArea, legend);
  scene.labels.push_back({QRectF(kScenePad, kScenePad, left - kScenePad - 6, line),
                          Qt::AlignRight | Qt::AlignTop, QStringLiteral("Ic (A)"), colors::kBlack});

  const double top = kScenePad + legendHeight + 8;
  const double bottom = kScenePad + 2 * line + 6;
  scene.plot = QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
  if (scene.plot.width() < 20 || scene.plot.height() < 20) return EmptyScene(size, font);
  scene.x = AxisMapping::Make(scale, xRange.lo, xRange.hi, scene.plot.left(), scene.plot.right());
  scene.y = AxisMapping::Make(scale, yRange.lo, yRange.hi, scene.plot.bottom(), scene.plot.top());
  const AxisMapping& x = *scene.x;
  const AxisMapping& y = *scene.y;
  scene.labels.push_back(
      {QRectF(scene.plot.left(), scene.plot.bottom() + 3 + line, scene.plot.width(), line),
       Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Vce (V)"), colors::kBlack});

  AxisFrame frame(scene, metrics);
  const double xLabelWidth = metrics.Width(QStringLiteral("0.005")) + 16;
  frame.XAxis(x, std::max(2, static_cast<int>(scene.plot.width() / xLabelWidth)));
  frame.YAxis(y, maxYLabels, true, left - kScenePad - 6);

  // On log axes zero lies infinitely far down or left: a curve that ends there (a trajectory as
  // its current falls to zero, a resistive line at Vcc, Vsat of 0) runs off the plot instead.
  const bool log = scale == AxisScale::Log;
  const auto vce = [&](const VceIc& p) { return log && !(p.vce > 0) ? x.Lo() / 10 : p.vce; };
  const auto ic = [&](const VceIc& p) { return log && !(p.ic > 0) ? y.Lo() / 10 : p.ic; };
  const auto polyline = [&](const std::vector<VceIc>& points) {
    return PolylineOf(scene.plot, x, y, points, vce, ic);
  };

  // Vceo, and the datasheet's second-breakdown line through its two points.
  if (const auto px = x.ToPixel(in.vceo); px && *px <= scene.plot.right() + 0.5) {
    QPainterPath vceo(QPointF(Snap(*px), scene.plot.top()));
    vceo.lineTo(Snap(*px), scene.plot.bottom());
    scene.strokes.push_back({vceo, ThinPen(kVceoLine, Qt::DashLine), Qt::NoBrush, true, false});
    scene.labels.push_back({QRectF(*px - 60, scene.plot.top() + 2, 56, line),
                            Qt::AlignRight | Qt::AlignTop, QStringLiteral("Vceo"), kVceoLine});
  }
  if (const auto& sb = in.secondBreakdown) {
    const double from = x.Scale() == AxisScale::Log ? x.Lo() : x.Hi() * 1e-4;
    std::vector<VceIc> line;
    const int count = log ? 2 : kCurvePoints;
    for (int k = 0; k < count; ++k) {
      const double v = from * std::pow(x.Hi() / from, double(k) / (count - 1));
      line.push_back({v, sb->CurrentAt(v)});
    }
    scene.strokes.push_back({polyline(line), ThinPen(kSecondBreakdown, Qt::DotLine)});
    QPainterPath points;
    for (const VceIc& p : {VceIc{sb->v1, sb->i1}, VceIc{sb->v2, sb->i2}}) {
      if (const auto at = ScenePoint(x, y, p.vce, p.ic)) {
        points.addRect(QRectF(*at - QPointF(3, 3), QSizeF(6, 6)));
      }
    }
    scene.strokes.push_back({points, PlotPen(kSecondBreakdown, 1.5)});
  }

  // Like a datasheet's pulsed lines: each pulse's dissipation limit under IcMax, to Vceo, named
  // just above itself where the name has room: as far right as it can go without running into
  // another's, the longest pulse's (the lowest line) first.
  if (pulsed) {
    std::vector<const PulsedLimit*> order;
    for (const PulsedLimit& limit : *pulsed) {
      if (Positive(limit.pc)) order.push_back(&limit);
    }
    std::sort(order.begin(), order.end(),
              [](const PulsedLimit* a, const PulsedLimit* b) { return a->pc < b->pc; });
    std::vector<QRectF> named;
    for (const PulsedLimit* limit : order) {
      const SoaBoundary bound(in.icMax, limit->pc, in.vceo, std::nullopt, 1);
      scene.strokes.push_back({polyline(OutlineFor(bound, x)), ThinPen(kPulsed, Qt::DashLine)});
      const QString label = PulsedLimitLabel(*limit);
      const double width = metrics.Width(label) + 2;
      for (const double along : {0.97, 0.85, 0.7, 0.55, 0.4, 0.25, 0.1}) {
        const double px = scene.plot.left() + along * scene.plot.width();
        const double vceAt = x.ToValue(px);
        if (!(vceAt < in.vceo)) continue;
        const auto at = ScenePoint(x, y, vceAt, bound.AllowedIc(vceAt));
        if (!at) continue;
        const QRectF box(px - width, at->y() - line - 1, width, line);
        const bool free = std::none_of(named.begin(), named.end(),
                                       [&](const QRectF& other) { return other.intersects(box); });
        if (!scene.plot.contains(box) || !free) continue;
        named.push_back(box);
        scene.labels.push_back({box, Qt::AlignRight | Qt::AlignBottom, label, kPulsed});
        break;
      }
    }
  }
  scene.strokes.push_back(
      {polyline(OutlineFor(data.result.rated, x)), PlotPen(colors::kBlue, 1.5)});
  scene.strokes.push_back({polyline(OutlineFor(derated.boundary, x)), PlotPen(colors::kRed, 1.5)});

  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (!data.loads[k]) continue;
    const QColor& color = colors::kLoadColors[k];
    // Straight on linear axes: its ends are enough, and the dashes run evenly.
    const std::vector<VceIc>& resistive = data.loads[k]->resistive;
    scene.strokes.push_back(
        {polyline(log ? resistive : std::vector<VceIc>{resistive.front(), resistive.back()}),
         ThinPen(color, Qt::DashLine)});
    scene.strokes.push_back({polyline(data.loads[k]->trajectory), PlotPen(color, 2)});
  }
  // The peak points last, over every line.
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const std::optional<LoadFigures>& f = data.result.loads[k];
    if (!f) continue;
    if (const auto at = ScenePoint(x, y, f->peak.point.vce, f->peak.point.ic)) {
      QPainterPath dot;
      dot.addEllipse(*at, kMarkRadius, kMarkRadius);
      scene.strokes.push_back({dot, QPen(colors::kWhite, 1), colors::kLoadColors[k]});
    }
  }
  // The short circuit's point: a square, red where it is not safe.
  if (shortCircuit) {
    if (const auto at = ScenePoint(x, y, shortCircuit->vce, shortCircuit->ic)) {
      QPainterPath square;
      square.addRect(QRectF(*at - QPointF(kMarkRadius, kMarkRadius),
                            QSizeF(2 * kMarkRadius, 2 * kMarkRadius)));
      scene.strokes.push_back(
          {square, QPen(colors::kWhite, 1), shortCircuit->safe ? kShortCircuit : colors::kRed});
    }
  }
  frame.Finish();
  return scene;
}

}  // namespace korvane
