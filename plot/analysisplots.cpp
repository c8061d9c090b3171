// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/analysisplots.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/analysisfigures.h"
#include "canvas/colors.h"
#include "core/numbertext.h"

namespace korvane {

namespace {

// Points for a curve of the boundary: on log-log axes each piece is a straight line.
constexpr int kCurvePoints = 64;
constexpr double kPhaseAxisEnd = 90;  // degrees: the sweep's last point sits just inside
constexpr double kPad = 6;            // px around the chart
constexpr double kMarkRadius = 4;     // px, the point of peak dissipation
constexpr double kSampleLength = 20;  // px, a legend's line
// How far the log axes reach at most: beyond it a figure is a corner case, not a design.
constexpr double kLogSpan = 1e6;

const QColor kGridMajor(200, 200, 200);
const QColor kGridMinor(235, 235, 235);
const QColor kSecondBreakdown(230, 120, 0);
const QColor kVceoLine(96, 96, 96);
const QColor kChosenPhase(64, 64, 64);

// The middle of a pixel, where a line one pixel wide covers it exactly on a normal screen.
double Snap(double pixel) {
  return std::floor(pixel) + 0.5;
}

// A line one logical pixel wide along whole pixels, as a filled bar: exactly one pixel on a
// normal screen and two on a screen twice as dense, and far cheaper to fill than to stroke.
QRectF VerticalBar(double x, double top, double bottom) {
  return QRectF(std::floor(x), top, 1, bottom - top);
}
QRectF HorizontalBar(double y, double left, double right) {
  return QRectF(left, std::floor(y), right - left, 1);
}

bool Positive(double v) {
  return v > 0 && std::isfinite(v);
}

// Bevelled joins: the curves are dense enough for them to look round, and a round or mitred join
// costs the stroker an angle at every point.
QPen Pen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
  return QPen(color, width, style, Qt::FlatCap, Qt::BevelJoin);
}

// A line one logical pixel wide for what is drawn dashed or dotted. On a normal screen that is
// one device pixel, which the rasteriser draws directly instead of stroking every dash; on a
// denser screen it keeps its width.
QPen ThinPen(const QColor& color, Qt::PenStyle style) {
  return QPen(color, 1, style, Qt::FlatCap, Qt::BevelJoin);
}

// Bars filled without antialiasing.
PlotStroke Bars(const QPainterPath& path, const QColor& color, bool clipped = true) {
  return {path, Qt::NoPen, color, clipped, false};
}

// A value range for one axis.
struct Range {
  double lo = 0;
  double hi = 1;
};

// The frame, the grid and the tick labels, and the mappings for a plot area.
class Frame {
 public:
  Frame(PlotScene& scene, const QFontMetricsF& metrics) : scene_(scene), metrics_(metrics) {}

  // Marks and labels along the horizontal axis, below the plot.
  void XAxis(const AxisMapping& x, int maxLabels) {
    for (const AxisTick& tick : x.Ticks(maxLabels)) {
      const double px = *x.ToPixel(tick.value);
      GridPath(tick).addRect(VerticalBar(px, scene_.plot.top(), scene_.plot.bottom()));
      if (tick.labelled) {
        scene_.labels.push_back({QRectF(px - 40, scene_.plot.bottom() + 3, 80, metrics_.height()),
                                 Qt::AlignHCenter | Qt::AlignTop, FormatNumber(tick.value),
                                 colors::kBlack});
      }
    }
  }

  // Marks along a vertical axis, labelled on the left or the right of the plot; only the left
  // axis draws grid lines.
  void YAxis(const AxisMapping& y, int maxLabels, bool left, double labelWidth) {
    for (const AxisTick& tick : y.Ticks(maxLabels)) {
      const double py = *y.ToPixel(tick.value);
      if (left) {
        GridPath(tick).addRect(HorizontalBar(py, scene_.plot.left(), scene_.plot.right()));
      }
      if (!tick.labelled) continue;
      const QRectF box = left ? QRectF(scene_.plot.left() - 4 - labelWidth,
                                       py - metrics_.height() / 2, labelWidth, metrics_.height())
                              : QRectF(scene_.plot.right() + 4, py - metrics_.height() / 2,
                                       labelWidth, metrics_.height());
      scene_.labels.push_back({box, int((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                               FormatNumber(tick.value), colors::kBlack});
    }
  }

  // The grid goes under everything, the frame over the curves.
  void Finish() {
    scene_.strokes.insert(scene_.strokes.begin(),
                          {Bars(minor_, kGridMinor), Bars(major_, kGridMajor)});
    const QRectF& plot = scene_.plot;
    const double left = std::floor(plot.left());
    const double top = std::floor(plot.top());
    const double right = std::floor(plot.right()) + 1;
    const double bottom = std::floor(plot.bottom()) + 1;
    QPainterPath frame;
    frame.addRect(VerticalBar(left, top, bottom));
    frame.addRect(VerticalBar(right - 1, top, bottom));
    frame.addRect(HorizontalBar(top, left, right));
    frame.addRect(HorizontalBar(bottom - 1, left, right));
    scene_.strokes.push_back(Bars(frame, colors::kBlack, false));
  }

 private:
  QPainterPath& GridPath(const AxisTick& tick) {
    return tick.decade || tick.labelled ? major_ : minor_;
  }

  PlotScene& scene_;
  const QFontMetricsF& metrics_;
  QPainterPath major_;
  QPainterPath minor_;
};

// The widest of the labels an axis would carry.
double LabelWidth(const QFontMetricsF& metrics, const AxisMapping& axis, int maxLabels) {
  double width = 0;
  for (const AxisTick& tick : axis.Ticks(maxLabels)) {
    if (tick.labelled) width = std::max(width, metrics.horizontalAdvance(FormatNumber(tick.value)));
  }
  return width;
}

// One entry of a legend: a line (or a dot) in its pen, and its text.
struct LegendEntry {
  QPen pen;
  bool dot = false;
  QString text;
  QColor textColor = colors::kBlack;
};

// Lays the entries out left to right from the top of area, wrapping, and returns the height
// taken.
double AddLegend(PlotScene& scene, const QFontMetricsF& metrics, const QRectF& area,
                 const std::vector<LegendEntry>& entries) {
  const double line = metrics.height();
  double x = area.left();
  double y = area.top();
  for (const LegendEntry& entry : entries) {
    const double textWidth = metrics.horizontalAdvance(entry.text);
    const double width = kSampleLength + 4 + textWidth + 14;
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
  return y + line - area.top();
}

QString LoadCaption(std::size_t k, double ohms) {
  return QStringLiteral("Rl-%1 %2 Ω").arg(k + 1).arg(FormatNumber(ohms));
}

// The value ranges of the SOA chart.
std::pair<Range, Range> SoaRanges(const ChartData& data, AxisScale scale) {
  const AnalysisInputs& in = data.result.inputs;
  double maxCurrent = 0;
  for (const auto& load : data.loads) {
    if (load) maxCurrent = std::max(maxCurrent, load->peakCurrent);
  }
  const std::optional<SecondBreakdownLine>& sb = in.secondBreakdown;
  if (scale == AxisScale::Linear) {
    // The trajectories, and the rated boundary at the supply voltage, with room above.
    const double top = std::max(maxCurrent, std::min(in.icMax, in.pc25 / in.vcc));
    return {{0, 2 * in.vcc}, {0, Positive(top) ? NiceCeiling(1.15 * top) : 1}};
  }
  // From the lowest Vce the device sees (Vsat) and the second-breakdown points to Vceo or the
  // off device's 2·Vcc.
  Range x{std::numeric_limits<double>::infinity(), std::max(in.vceo, 2 * in.vcc)};
  for (double v : {in.vsat, sb ? sb->v1 : 0.0, sb ? sb->v2 : 0.0}) {
    if (Positive(v)) x.lo = std::min(x.lo, v);
  }
  if (!std::isfinite(x.lo)) x.lo = in.vcc / 100;
  x.lo = std::max(x.lo, x.hi / kLogSpan);
  // From well below the trajectories' peaks and the boundary at the right end up to IcMax.
  Range y{std::numeric_limits<double>::infinity(), maxCurrent};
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

PlotScene EmptyScene(QSizeF size, const QFont& font) {
  PlotScene scene;
  scene.size = size;
  scene.font = font;
  scene.plot = QRectF(QPointF(0, 0), size).adjusted(kPad, kPad, -kPad, -kPad);
  return scene;
}

}  // namespace

double NiceCeiling(double value) {
  if (!Positive(value)) return 1;
  constexpr int kSteps[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80, 100};
  const int k = static_cast<int>(std::floor(std::log10(value)));
  for (int step : kSteps) {
    const double candidate = DecimalValue(step, k - 1);
    if (candidate >= value) return candidate;
  }
  return DecimalValue(1, k + 2);  // log10 rounded down across a power of ten
}

PlotScene MessageScene(QSizeF size, const QFont& font, const QString& message) {
  PlotScene scene = EmptyScene(size, font);
  QPainterPath frame;
  frame.addRect(scene.plot);
  scene.strokes.push_back({frame, Pen(kGridMajor, 1), Qt::NoBrush, false});
  scene.labels.push_back({scene.plot, Qt::AlignCenter | Qt::TextWordWrap, message, colors::kGray});
  return scene;
}

PlotScene BuildSoaScene(const ChartData& data, AxisScale scale, QSizeF size, const QFont& font) {
  const AnalysisInputs& in = data.result.inputs;
  const QFontMetricsF metrics(font);
  const double line = metrics.height();
  const auto [xRange, yRange] = SoaRanges(data, scale);
  const auto xProbe = AxisMapping::Make(scale, xRange.lo, xRange.hi, 0, 1);
  const auto yProbe = AxisMapping::Make(scale, yRange.lo, yRange.hi, 0, 1);
  if (!xProbe || !yProbe) {
    return MessageScene(size, font, QStringLiteral("この入力ではグラフの範囲を決められません"));
  }

  PlotScene scene = EmptyScene(size, font);
  // Labels 1.3 lines apart on average: on log axes the closest, 1 and 2, are still a line and
  // a half apart.
  const int maxYLabels = std::max(2, static_cast<int>((size.height() - 6 * line) / (1.3 * line)));
  const double yLabelWidth = LabelWidth(metrics, *yProbe, maxYLabels);
  const double left =
      kPad + std::max(yLabelWidth, metrics.horizontalAdvance(QStringLiteral("Ic (A)"))) + 6;
  const double right = kPad + metrics.horizontalAdvance(FormatNumber(xRange.hi)) / 2 + 2;

  // The legend above the plot, the axis titles at the ends of the axes.
  const ChartBoundary& derated = data.derated;
  std::vector<LegendEntry> legend{
      {Pen(colors::kBlue, 1.5), false, QStringLiteral("25℃")},
      {Pen(colors::kRed, 1.5), false,
       QStringLiteral("軽減後 (%1℃, Tc %2℃)")
           .arg(FormatNumber(in.tempLimit), FormatNumber(RoundSignificant(derated.tc, 3)))},
  };
  if (in.secondBreakdown) {
    legend.push_back({ThinPen(kSecondBreakdown, Qt::DotLine), false, QStringLiteral("S/b (25℃)")});
  }
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (data.loads[k]) {
      legend.push_back({Pen(colors::kLoadColors[k], 2), false, LoadCaption(k, in.loads[k]),
                        colors::kLoadColors[k]});
    }
  }
  legend.push_back({ThinPen(colors::kGray, Qt::DashLine), false, QStringLiteral("φ=0 (抵抗負荷)")});
  legend.push_back({Pen(colors::kGray, 1), true, QStringLiteral("Ppk の点")});
  const QRectF legendArea(left, kPad, size.width() - left - right, size.height());
  const double legendHeight = AddLegend(scene, metrics, legendArea, legend);
  scene.labels.push_back({QRectF(kPad, kPad, left - kPad - 6, line), Qt::AlignRight | Qt::AlignTop,
                          QStringLiteral("Ic (A)"), colors::kBlack});

  const double top = kPad + legendHeight + 8;
  const double bottom = kPad + 2 * line + 6;
  scene.plot = QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
  if (scene.plot.width() < 20 || scene.plot.height() < 20) return EmptyScene(size, font);
  scene.x = AxisMapping::Make(scale, xRange.lo, xRange.hi, scene.plot.left(), scene.plot.right());
  scene.y = AxisMapping::Make(scale, yRange.lo, yRange.hi, scene.plot.bottom(), scene.plot.top());
  const AxisMapping& x = *scene.x;
  const AxisMapping& y = *scene.y;
  scene.labels.push_back(
      {QRectF(scene.plot.left(), scene.plot.bottom() + 3 + line, scene.plot.width(), line),
       Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Vce (V)"), colors::kBlack});

  Frame frame(scene, metrics);
  const double xLabelWidth = metrics.horizontalAdvance(QStringLiteral("0.005")) + 16;
  frame.XAxis(x, std::max(2, static_cast<int>(scene.plot.width() / xLabelWidth)));
  frame.YAxis(y, maxYLabels, true, left - kPad - 6);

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
    scene.strokes.push_back({points, Pen(kSecondBreakdown, 1.5)});
  }

  scene.strokes.push_back({polyline(OutlineFor(data.result.rated, x)), Pen(colors::kBlue, 1.5)});
  scene.strokes.push_back({polyline(OutlineFor(derated.boundary, x)), Pen(colors::kRed, 1.5)});

  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (!data.loads[k]) continue;
    const QColor& color = colors::kLoadColors[k];
    // Straight on linear axes: its ends are enough, and the dashes run evenly.
    const std::vector<VceIc>& resistive = data.loads[k]->resistive;
    scene.strokes.push_back(
        {polyline(log ? resistive : std::vector<VceIc>{resistive.front(), resistive.back()}),
         ThinPen(color, Qt::DashLine)});
    scene.strokes.push_back({polyline(data.loads[k]->trajectory), Pen(color, 2)});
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
  frame.Finish();
  return scene;
}

PlotScene BuildPhaseScene(const ChartData& data, QSizeF size, const QFont& font) {
  const QFontMetricsF metrics(font);
  const double line = metrics.height();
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
  if (!any) return MessageScene(size, font, QStringLiteral("負荷がありません"));
  const Range ppk{0, NiceCeiling(1.05 * ppkTop)};
  const Range epdr{epdrLo < 0 ? -NiceCeiling(-1.05 * epdrLo) : 0, NiceCeiling(1.05 * epdrHi)};
  const int maxYLabels = std::max(2, static_cast<int>((size.height() - 5 * line) / (1.8 * line)));
  const auto ppkProbe = AxisMapping::Make(AxisScale::Linear, ppk.lo, ppk.hi, 0, 1);
  const auto epdrProbe = AxisMapping::Make(AxisScale::Linear, epdr.lo, epdr.hi, 0, 1);
  if (!ppkProbe || !epdrProbe) {
    return MessageScene(size, font, QStringLiteral("この入力ではグラフの範囲を決められません"));
  }

  PlotScene scene = EmptyScene(size, font);
  const QString ppkTitle = QStringLiteral("Ppk (W)");
  const QString epdrTitle = QStringLiteral("EPDR (Ω)");
  const double leftWidth = LabelWidth(metrics, *ppkProbe, maxYLabels);
  const double rightWidth = LabelWidth(metrics, *epdrProbe, maxYLabels);
  const double left = kPad + leftWidth + 6;
  const double right =
      kPad + std::max(rightWidth, metrics.horizontalAdvance(QStringLiteral("90")) / 2) + 6;
  const double top = kPad + 2 * line + 4;
  const double bottom = kPad + 2 * line + 6;
  scene.plot = QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
  if (scene.plot.width() < 20 || scene.plot.height() < 20) return EmptyScene(size, font);
  scene.x =
      AxisMapping::Make(AxisScale::Linear, 0, kPhaseAxisEnd, scene.plot.left(), scene.plot.right());
  scene.y =
      AxisMapping::Make(AxisScale::Linear, ppk.lo, ppk.hi, scene.plot.bottom(), scene.plot.top());
  const auto epdrAxis =
      AxisMapping::Make(AxisScale::Linear, epdr.lo, epdr.hi, scene.plot.bottom(), scene.plot.top());
  const AxisMapping& x = *scene.x;

  // Titles at the tops of the two value axes and under the angle axis, and what the two line
  // styles are.
  scene.labels.push_back({QRectF(kPad, kPad, size.width() / 2, line), Qt::AlignLeft | Qt::AlignTop,
                          ppkTitle, colors::kBlack});
  scene.labels.push_back({QRectF(size.width() / 2, kPad, size.width() / 2 - kPad, line),
                          Qt::AlignRight | Qt::AlignTop, epdrTitle, colors::kBlack});
  std::vector<LegendEntry> legend{
      {Pen(colors::kBlack, 1.5), false, QStringLiteral("Ppk")},
      {ThinPen(colors::kBlack, Qt::DashLine), false, QStringLiteral("EPDR")}};
  AddLegend(scene, metrics, QRectF(left, kPad + line + 2, scene.plot.width(), line), legend);
  scene.labels.push_back(
      {QRectF(scene.plot.left(), scene.plot.bottom() + 3 + line, scene.plot.width(), line),
       Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("|φ| (°)"), colors::kBlack});

  Frame frame(scene, metrics);
  frame.XAxis(
      x, std::max(2, static_cast<int>(scene.plot.width() /
                                      (metrics.horizontalAdvance(QStringLiteral("90")) + 18))));
  frame.YAxis(*scene.y, maxYLabels, true, leftWidth);
  frame.YAxis(*epdrAxis, maxYLabels, false, rightWidth);

  // The chosen angle, then each load's two curves with a dot where the angle crosses them.
  const double phase = data.result.inputs.phaseDeg;
  if (const auto px = x.ToPixel(phase)) {
    QPainterPath chosen(QPointF(Snap(*px), scene.plot.top()));
    chosen.lineTo(Snap(*px), scene.plot.bottom());
    scene.strokes.push_back(
        {chosen, ThinPen(kChosenPhase, Qt::DashDotLine), Qt::NoBrush, true, false});
  }
  const auto angle = [](const PhasePoint& p) { return p.phaseDeg; };
  const auto peak = [](const PhasePoint& p) { return p.ppk; };
  const auto resistance = [](const PhasePoint& p) { return p.epdr; };
  QPainterPath dots[kLoadCount];
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (data.sweeps[k].empty()) continue;
    const QColor& color = colors::kLoadColors[k];
    scene.strokes.push_back(
        {PolylineOf(scene.plot, x, *scene.y, data.sweeps[k], angle, peak), Pen(color, 1.5)});
    scene.strokes.push_back(
        {PolylineOf(scene.plot, x, *epdrAxis, data.sweeps[k], angle, resistance),
         ThinPen(color, Qt::DashLine)});
    if (const std::optional<LoadFigures>& f = data.result.loads[k]) {
      for (const auto& at : {ScenePoint(x, *scene.y, phase, f->peak.watts),
                             ScenePoint(x, *epdrAxis, phase, f->epdr)}) {
        if (at) dots[k].addEllipse(*at, kMarkRadius - 1, kMarkRadius - 1);
      }
      scene.strokes.push_back({dots[k], QPen(colors::kWhite, 1), color});
    }
  }
  frame.Finish();
  return scene;
}

}  // namespace korvane
