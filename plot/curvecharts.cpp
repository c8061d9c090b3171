// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curvecharts.h"

#include <QCoreApplication>

#include <functional>

#include "canvas/colors.h"
#include "plot/linechart.h"

namespace korvane {

namespace {

// Turns the loads' impedance curves into two line charts over frequency, one of |Z| and phase, the
// other of Ppk and EPDR. Each builder fills a LineChart and hands it to BuildLineChart, which does
// the layout. SeriesOf makes the series for both, with a function that picks the figure to plot,
// so colours, line styles and legend names agree between them. A load without a curve is passed
// over, and when no series has a point the text returned here is shown instead.
QString NoCurveText() {
  return QCoreApplication::translate(
      "Charts", "負荷にインピーダンス曲線か Thiele-Small モデルを選ぶと描きます");
}

// No range is given, so it follows the curves' frequencies; fromZero has no effect on a log axis.
ChartAxis FrequencyAxis() {
  return {AxisScale::Log, QStringLiteral("f"), QStringLiteral("Hz"), std::nullopt, false};
}

// One curve's figure against frequency, in the load's colour.
ChartSeries SeriesOf(const CurveFigures& curve, std::size_t load, bool rightAxis,
                     const std::function<double(const CurveFigurePoint&)>& value) {
  const QColor& color = colors::kLoadColors[load];
  ChartSeries series{{},
                     rightAxis ? ThinPen(color, Qt::DashLine) : PlotPen(color, 1.5),
                     rightAxis,
                     false,
                     QStringLiteral("Rl-%1").arg(load + 1)};
  if (rightAxis) series.legend.clear();  // one legend entry a load: the solid line's
  series.points.reserve(curve.points.size());
  for (const CurveFigurePoint& p : curve.points) series.points.emplace_back(p.hz, value(p));
  return series;
}

}  // namespace

PlotScene BuildImpedanceScene(const ChartData& data, QSizeF size, const QFont& font) {
  LineChart chart;
  chart.emptyText = NoCurveText();
  chart.x = FrequencyAxis();
  chart.left = {AxisScale::Linear, QStringLiteral("|Z|"), QStringLiteral("Ω"), std::nullopt, true};
  // A range given here is used as it stands, so the angle scale is the same whatever the curves
  // hold.
  chart.right = ChartAxis{AxisScale::Linear, QStringLiteral("φ"), QStringLiteral("°"),
                          AxisRange{-90, 90}, false};
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const std::optional<CurveFigures>& curve = data.result.curves[k];
    if (!curve) continue;
    chart.series.push_back(
        SeriesOf(*curve, k, false, [](const CurveFigurePoint& p) { return p.ohms; }));
    chart.series.push_back(
        SeriesOf(*curve, k, true, [](const CurveFigurePoint& p) { return p.phaseDeg; }));
  }
  return BuildLineChart(chart, size, font);
}

PlotScene BuildCurveStressScene(const ChartData& data, QSizeF size, const QFont& font) {
  LineChart chart;
  chart.emptyText = NoCurveText();
  chart.x = FrequencyAxis();
  chart.left = {AxisScale::Linear, QStringLiteral("Ppk"), QStringLiteral("W"), std::nullopt, true};
  chart.right =
      ChartAxis{AxisScale::Linear, QStringLiteral("EPDR"), QStringLiteral("Ω"), std::nullopt, true};
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const std::optional<CurveFigures>& curve = data.result.curves[k];
    // The marks below are read from the curve's figures, so a curve without points is skipped here
    // too; in the impedance chart it only adds a series with no points.
    if (!curve || curve->points.empty()) continue;
    chart.series.push_back(
        SeriesOf(*curve, k, false, [](const CurveFigurePoint& p) { return p.ppk; }));
    chart.series.push_back(
        SeriesOf(*curve, k, true, [](const CurveFigurePoint& p) { return p.epdr; }));
    const QColor& color = colors::kLoadColors[k];
    // The last field picks the axis and has to match the series the value belongs to: left for
    // Ppk, right for EPDR.
    chart.marks.push_back({QPointF(curve->MaxPpkHz(), curve->MaxPpk()), color, false});
    chart.marks.push_back({QPointF(curve->MinEpdrHz(), curve->MinEpdr()), color, true});
  }
  return BuildLineChart(chart, size, font);
}

}  // namespace korvane
