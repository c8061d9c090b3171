// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/linechart.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/analysisfigures.h"
#include "canvas/colors.h"
#include "core/numbertext.h"
#include "plot/legend.h"
#include "plot/polylinebuilder.h"

namespace korvane {

namespace {

// Lays out a line chart as strokes and labels in a PlotScene, and turns a pointer position back
// into axis values. The layout runs in a fixed order, since each step needs the one before: the
// data and guides give the ranges, the ranges give the label widths, those give the margins and
// the legend's width, and what is left is the plot that the final mappings cover. Strokes are
// painted in the order they are added, so guides go in before curves and curves before marks.
// LineReadout relies on the mappings and axis names that BuildLineChart leaves in the scene.
constexpr int kReadoutDigits = 4;
constexpr double kGuideLabelGap = 3;  // px between a guide and its label

// The values one axis must show.
class Extent {
 public:
  explicit Extent(AxisScale scale) : log_(scale == AxisScale::Log) {}
  void Add(double value) {
    // A NaN or infinity would spoil the range, and zero or less has no place on a log axis; such
    // values are left out of the range only, not out of the series.
    if (!std::isfinite(value) || (log_ && value <= 0)) return;
    lo_ = std::min(lo_, value);
    hi_ = std::max(hi_, value);
  }
  bool Empty() const { return lo_ > hi_; }
  double Lo() const { return lo_; }
  double Hi() const { return hi_; }

 private:
  bool log_;
  // The ends start crossed, so the first value added sets both, and Empty() holds until then.
  double lo_ = std::numeric_limits<double>::max();
  double hi_ = std::numeric_limits<double>::lowest();
};

// 1, 2 or 5 times a power of ten, the smallest at or above value (> 0).
double NiceStep(double value) {
  // For 0.3 the power is 0.1, and 0.1 and 0.2 are too small, so the step is 0.5. For 7 none of the
  // three reaches it and the result is 10.
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= value) return m * power;
  }
  return 10 * power;
}

// The range an axis shows: its own, or the extent's widened to whole ticks.
std::optional<AxisRange> RangeOf(const ChartAxis& axis, const Extent& extent) {
  // A fixed range wins even when the extent is empty, so an axis that has one does not need usable
  // data.
  if (axis.range) return axis.range;
  if (extent.Empty()) return std::nullopt;
  if (axis.scale == AxisScale::Log) {
    const auto [lo, hi] = DecadesAround(extent.Lo(), extent.Hi());
    return AxisRange{lo, hi};
  }
  double lo = axis.fromZero ? std::min(0.0, extent.Lo()) : extent.Lo();
  double hi = extent.Hi();
  // The test is relative to the values' size, so rounding noise counts as one value too. A lone 50
  // without fromZero becomes 45 to 55, which the steps below widen to 44 to 56; a lone 0 with
  // fromZero becomes 0 to 1.
  if (hi - lo <= 1e-9 * std::max(std::fabs(lo), std::fabs(hi))) {
    // One value alone: a span around it.
    const double half = lo == 0 ? 1 : std::fabs(lo) * 0.1;
    lo = axis.fromZero && lo >= 0 ? 0 : lo - half;
    hi += half;
  }
  // Aims at about five steps: 0 to 84 gives 16.8, so a step of 20 and a range of 0 to 100.
  const double step = NiceStep((hi - lo) / 5);
  return AxisRange{std::floor(lo / step) * step, std::ceil(hi / step) * step};
}

std::optional<AxisMapping> MapOf(const ChartAxis& axis, const AxisRange& range, double p0,
                                 double p1) {
  return AxisMapping::Make(axis.scale, range.lo, range.hi, p0, p1);
}

// Sets six text lines aside for what surrounds the plot and allows 1.8 lines a label: 400 px high
// with 15 px lines gives 310 / 27, so 11. The floor of 2 also covers a size too small for the sum.
int VerticalLabels(QSizeF size, double line) {
  return std::max(2, static_cast<int>((size.height() - 6 * line) / (1.8 * line)));
}

QString ReadoutPart(const PlotScene::AxisName& name, double value) {
  const QString number = FormatNumber(RoundSignificant(value, kReadoutDigits));
  return name.unit.isEmpty() ? QStringLiteral("%1 = %2").arg(name.symbol, number)
                             : QStringLiteral("%1 = %2 %3").arg(name.symbol, number, name.unit);
}

}  // namespace

QString ChartAxis::Title() const {
  return unit.isEmpty() ? symbol : QStringLiteral("%1 (%2)").arg(symbol, unit);
}

PlotScene BuildLineChart(const LineChart& chart, QSizeF size, const QFont& font) {
  Extent xExtent(chart.x.scale);
  Extent leftExtent(chart.left.scale);
  Extent rightExtent(chart.right ? chart.right->scale : AxisScale::Linear);
  // Set by a point with unusable values as well, so such a chart reports that it has no range, not
  // that it is empty.
  bool any = false;
  for (const ChartSeries& series : chart.series) {
    Extent& y = series.rightAxis ? rightExtent : leftExtent;
    for (const QPointF& p : series.points) {
      any = true;
      xExtent.Add(p.x());
      y.Add(p.y());
    }
  }
  if (!any) return MessageScene(size, font, chart.emptyText);
  // A guide widens its axis, so a limit above the data still shows. This comes after the test for
  // points, as guides alone do not make a chart.
  for (const ChartGuide& guide : chart.guides) {
    (guide.orientation == Qt::Horizontal ? leftExtent : xExtent).Add(guide.value);
  }
  const auto xRange = RangeOf(chart.x, xExtent);
  const auto leftRange = RangeOf(chart.left, leftExtent);
  // Without a right axis a placeholder range stands in, so that the test below fails only for an
  // axis the chart has.
  const auto rightRange =
      chart.right ? RangeOf(*chart.right, rightExtent) : std::optional<AxisRange>(AxisRange{});
  const auto unmapped = [&] { return MessageScene(size, font, NoRangeText()); };
  if (!xRange || !leftRange || !rightRange) return unmapped();
  // The label widths are needed before the plot's rectangle is known, so the axes are first mapped
  // onto 0 to 1. This also shows early whether each range can be mapped; the final mappings are
  // dereferenced without another test.
  const auto leftProbe = MapOf(chart.left, *leftRange, 0, 1);
  const auto rightProbe = chart.right ? MapOf(*chart.right, *rightRange, 0, 1) : leftProbe;
  if (!leftProbe || !rightProbe || !MapOf(chart.x, *xRange, 0, 1)) return unmapped();

  const SceneMetrics metrics(font);
  const double line = metrics.height();
  const int maxYLabels = VerticalLabels(size, line);
  PlotScene scene = EmptyScene(size, font);
  // LineReadout finds the names by position: x, left, then right.
  scene.axisNames = {{chart.x.symbol, chart.x.unit}, {chart.left.symbol, chart.left.unit}};
  if (chart.right) scene.axisNames.push_back({chart.right->symbol, chart.right->unit});

  // The vertical axes' titles over their labels, the legend under them.
  scene.labels.push_back({QRectF(kScenePad, kScenePad, size.width() / 2, line),
                          Qt::AlignLeft | Qt::AlignTop, chart.left.Title(), colors::kBlack});
  if (chart.right) {
    scene.labels.push_back({QRectF(size.width() / 2, kScenePad, size.width() / 2 - kScenePad, line),
                            Qt::AlignRight | Qt::AlignTop, chart.right->Title(), colors::kBlack});
  }
  std::vector<LegendEntry> legend;
  for (const ChartSeries& series : chart.series) {
    if (!series.legend.isEmpty()) legend.push_back({series.pen, series.dots, series.legend});
  }
  const double leftWidth = LabelWidth(metrics, *leftProbe, maxYLabels);
  const double rightWidth = chart.right ? LabelWidth(metrics, *rightProbe, maxYLabels) : 0;
  const double left = kScenePad + leftWidth + 6;
  const double right =
      kScenePad + std::max(rightWidth, metrics.Width(QStringLiteral("20000")) / 2) + 6;
  const double legendTop = kScenePad + line + 2;
  // AddLegend counts one row even for an empty list, so it is not called without entries. Its
  // height moves the plot's top down when the legend wraps.
  const double legendHeight =
      legend.empty()
          ? 0
          : AddLegend(scene, metrics, QRectF(left, legendTop, size.width() - left - right, line),
                      legend);
  const double top = legendTop + legendHeight + 4;
  const double bottom = kScenePad + 2 * line + 6;
  scene.plot = QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
  // A fresh scene is returned, which drops the titles and legend already added.
  if (scene.plot.width() < 20 || scene.plot.height() < 20) return EmptyScene(size, font);
  scene.x = MapOf(chart.x, *xRange, scene.plot.left(), scene.plot.right());
  // Pixel y grows downward, so the low end of the range goes to the plot's bottom.
  scene.y = MapOf(chart.left, *leftRange, scene.plot.bottom(), scene.plot.top());
  if (chart.right)
    scene.yRight = MapOf(*chart.right, *rightRange, scene.plot.bottom(), scene.plot.top());
  const AxisMapping& x = *scene.x;
  scene.labels.push_back(
      {QRectF(scene.plot.left(), scene.plot.bottom() + 3 + line, scene.plot.width(), line),
       Qt::AlignHCenter | Qt::AlignTop, chart.x.Title(), colors::kBlack});

  AxisFrame frame(scene, metrics);
  frame.XAxis(x, std::max(2, static_cast<int>(scene.plot.width() /
                                              (metrics.Width(QStringLiteral("2000")) + 18))));
  frame.YAxis(*scene.y, maxYLabels, true, leftWidth);
  if (chart.right) frame.YAxis(*scene.yRight, maxYLabels, false, rightWidth);

  // Guides under the curves, each labelled at its end inside the plot.
  for (const ChartGuide& guide : chart.guides) {
    const bool across = guide.orientation == Qt::Horizontal;
    const auto pixel = across ? scene.y->ToPixel(guide.value) : x.ToPixel(guide.value);
    if (!pixel || !std::isfinite(*pixel)) continue;
    const double at = Snap(*pixel);
    QPainterPath path;
    if (across) {
      // With a fixed range a guide can lie outside the plot; skipping it here keeps its label away
      // too, which the clip would not do.
      if (at < scene.plot.top() || at > scene.plot.bottom()) continue;
      path.moveTo(scene.plot.left(), at);
      path.lineTo(scene.plot.right(), at);
    } else {
      if (at < scene.plot.left() || at > scene.plot.right()) continue;
      path.moveTo(at, scene.plot.top());
      path.lineTo(at, scene.plot.bottom());
    }
    scene.strokes.push_back({path, guide.pen, Qt::NoBrush, true, false});
    if (guide.label.isEmpty()) continue;
    const double width = metrics.Width(guide.label) + 2;
    const QRectF box =
        across ? QRectF(scene.plot.right() - width - kGuideLabelGap, at - line - 1, width, line)
               : QRectF(at + kGuideLabelGap, scene.plot.top() + 2, width, line);
    scene.labels.push_back({box, Qt::AlignLeft | Qt::AlignVCenter, guide.label, guide.pen.color()});
  }

  // Dereferences yRight unchecked: a series or mark may ask for the right axis only when the chart
  // has one.
  const auto axisOf = [&](bool rightAxis) -> const AxisMapping& {
    return rightAxis ? *scene.yRight : *scene.y;
  };
  for (const ChartSeries& series : chart.series) {
    const AxisMapping& y = axisOf(series.rightAxis);
    if (!series.dots) {
      scene.strokes.push_back(
          {PolylineOf(
               scene.plot, x, y, series.points, [](const QPointF& p) { return p.x(); },
               [](const QPointF& p) { return p.y(); }),
           series.pen});
      continue;
    }
    QPainterPath dots;
    for (const QPointF& p : series.points) {
      // A point without a place on the axes is left out, and the rest of the dots still share one
      // path and one stroke.
      if (const auto at = ScenePoint(x, y, p.x(), p.y())) {
        dots.addEllipse(*at, kMarkRadius - 1, kMarkRadius - 1);
      }
    }
    scene.strokes.push_back({dots, QPen(series.pen.color(), 1), series.pen.color()});
  }
  for (const ChartMark& mark : chart.marks) {
    if (const auto at = ScenePoint(x, axisOf(mark.rightAxis), mark.at.x(), mark.at.y())) {
      QPainterPath dot;
      dot.addEllipse(*at, kMarkRadius, kMarkRadius);
      scene.strokes.push_back({dot, QPen(colors::kWhite, 1), mark.color});
    }
  }
  frame.Finish();
  return scene;
}

QString LineReadout(const PlotScene& scene, QPointF position) {
  // A message scene has no mappings, so it reads as empty text here.
  if (!scene.x || !scene.y || scene.axisNames.size() < 2 || !scene.plot.contains(position)) {
    return QString();
  }
  QStringList parts{ReadoutPart(scene.axisNames[0], scene.x->ToValue(position.x())),
                    ReadoutPart(scene.axisNames[1], scene.y->ToValue(position.y()))};
  // Both vertical axes are read at the same height, each through its own mapping.
  if (scene.yRight && scene.axisNames.size() > 2) {
    parts.push_back(ReadoutPart(scene.axisNames[2], scene.yRight->ToValue(position.y())));
  }
  return parts.join(QStringLiteral("   "));
}

}  // namespace korvane
