// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/thermalcharts.h"

#include <QCoreApplication>

#include "analysis/analysisfigures.h"
#include "canvas/colors.h"
#include "core/numbertext.h"
#include "plot/linechart.h"

namespace korvane {

namespace {

// Draws three line charts from thermal figures that are already worked out in ChartData. Each
// builder fills a LineChart with axes, guides, series and marks and hands it to BuildLineChart
// last. The empty text is set first, so a builder that finds no figures can return at once. The
// two temperature charts take their shared limits from one load, then go through the loads and
// skip those without thermal figures; the Zth chart reads the device's network alone.
const QColor kLimitColor = colors::kRed;
const QColor kDesignColor(230, 120, 0);
const QColor kChosenColor(64, 64, 64);
constexpr double kSweepFrom = 5;  // Hz, the frequency axis, as the sweep runs
constexpr double kSweepTo = 20000;

QString NoZthText() {
  return QCoreApplication::translate("Charts", "過渡熱抵抗 (Zth) を入力すると描きます");
}

// k counts from 0 and the names from 1: index 0 gives "Rl-1".
QString LoadName(std::size_t k) {
  return QStringLiteral("Rl-%1").arg(k + 1);
}

// The same for every load: the limits of the device, from the first load with figures.
const LoadThermal* FirstThermal(const ChartData& data) {
  for (const std::optional<LoadFigures>& load : data.result.loads) {
    // The result points into data and is no copy, so it must not outlive data.
    if (load && load->thermal) return &*load->thermal;
  }
  return nullptr;
}

void AddLimitGuides(LineChart& chart, const LoadThermal& thermal) {
  chart.guides.push_back({Qt::Horizontal, thermal.tjMax, ThinPen(kLimitColor, Qt::DashLine),
                          QStringLiteral("Tj,max")});
  chart.guides.push_back({Qt::Horizontal, thermal.tjDesign, ThinPen(kDesignColor, Qt::DashLine),
                          QCoreApplication::translate("Charts", "設計 Tj")});
}

ChartAxis TemperatureAxis(const QString& symbol) {
  return {AxisScale::Linear, symbol, QStringLiteral("℃"), std::nullopt, false};
}

}  // namespace

PlotScene BuildTemperatureTimeScene(const ChartData& data, QSizeF size, const QFont& font) {
  LineChart chart;
  chart.emptyText = NoZthText();
  const LoadThermal* first = FirstThermal(data);
  if (!first) return BuildLineChart(chart, size, font);
  // One period in milliseconds: at 50 Hz the axis ends at 1000 / 50 = 20. The first load's
  // frequency sets it for all curves, and it must not be 0.
  chart.x = {AxisScale::Linear, QStringLiteral("t"), QStringLiteral("ms"),
             AxisRange{0, 1000 / first->freqHz}, false};
  chart.left = TemperatureAxis(QStringLiteral("Tj"));
  AddLimitGuides(chart, *first);
  // The index picks the load, its colour and its name together, so a skipped load does not shift
  // the others: without figures for the first load, the second is still "Rl-2" in its own colour.
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const std::optional<LoadFigures>& load = data.result.loads[k];
    if (!load || !load->thermal) continue;
    const QColor& color = colors::kLoadColors[k];
    ChartSeries series{{}, PlotPen(color, 1.5), false, false, LoadName(k)};
    series.points.reserve(load->thermal->period.size());
    for (const TimeTemperature& p : load->thermal->period) {
      // Seconds to the axis's milliseconds: 0.005 s is drawn at 5.
      series.points.emplace_back(1000 * p.t, p.tj);
    }
    chart.series.push_back(std::move(series));
    // Tc differs from load to load, so its line is added inside the loop; the label is the same
    // for each and the colour tells them apart.
    chart.guides.push_back(
        {Qt::Horizontal, load->thermal->tc, ThinPen(color, Qt::DotLine), QStringLiteral("Tc")});
  }
  return BuildLineChart(chart, size, font);
}

PlotScene BuildTemperatureFrequencyScene(const ChartData& data, QSizeF size, const QFont& font) {
  LineChart chart;
  chart.emptyText = NoZthText();
  const LoadThermal* first = FirstThermal(data);
  if (!first) return BuildLineChart(chart, size, font);
  chart.x = {AxisScale::Log, QStringLiteral("f"), QStringLiteral("Hz"),
             AxisRange{kSweepFrom, kSweepTo}, false};
  chart.left = TemperatureAxis(QStringLiteral("Tj,pk"));
  AddLimitGuides(chart, *first);
  chart.guides.push_back({Qt::Vertical, first->freqHz, ThinPen(kChosenColor, Qt::DashDotLine),
                          QStringLiteral("f = %1 Hz").arg(FormatNumber(first->freqHz))});
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const std::optional<LoadFigures>& load = data.result.loads[k];
    if (!load || !load->thermal) continue;
    const LoadThermal& thermal = *load->thermal;
    const QColor& color = colors::kLoadColors[k];
    ChartSeries series{{}, PlotPen(color, 1.5), false, false, LoadName(k)};
    series.points.reserve(thermal.sweep.size());
    for (const FrequencyTemperature& p : thermal.sweep) series.points.emplace_back(p.hz, p.tj);
    chart.series.push_back(std::move(series));
    // The mark uses the load's own figures, not a point looked up in the sweep.
    chart.marks.push_back({QPointF(thermal.freqHz, thermal.tjPeak), color, false});
    // Optional: a load without this frequency gets no second mark. The height is tjMax itself, so
    // the mark sits exactly on the limit line.
    if (thermal.lowestSafeHz) {
      chart.marks.push_back({QPointF(*thermal.lowestSafeHz, thermal.tjMax), color, false});
    }
  }
  return BuildLineChart(chart, size, font);
}

PlotScene BuildZthScene(const ChartData& data, QSizeF size, const QFont& font) {
  LineChart chart;
  chart.emptyText = NoZthText();
  const std::optional<ThermalNetworkFigures>& zth = data.result.zth;
  if (!zth) return BuildLineChart(chart, size, font);
  chart.x = {AxisScale::Log, QStringLiteral("t"), QStringLiteral("s"), std::nullopt, false};
  chart.left = {AxisScale::Log, QStringLiteral("Zth"), QStringLiteral("℃/W"), std::nullopt, false};
  // Serves twice: as the height of the RthJC line and as the scale of the datasheet's points
  // below.
  const double rthJC = zth->network.Total();
  // Without points there is no fit to speak of, so both the error in the legend and the series of
  // points are left out.
  const bool fitted = !zth->points.empty();
  // maxFitError is a fraction, shown as a percentage to three significant digits: 0.02345 becomes
  // about 2.35 %.
  ChartSeries curve{{},
                    PlotPen(colors::kBlue, 1.5),
                    false,
                    false,
                    fitted ? QCoreApplication::translate("Charts", "フォスター網 (最大誤差 %1 %)")
                                 .arg(FormatNumber(RoundSignificant(100 * zth->maxFitError, 3)))
                           : QCoreApplication::translate("Charts", "フォスター網")};
  // Times and values are parallel arrays; stopping at the shorter keeps the index inside both.
  for (std::size_t i = 0; i < zth->curveT.size() && i < zth->curveZth.size(); ++i) {
    curve.points.emplace_back(zth->curveT[i], zth->curveZth[i]);
  }
  chart.series.push_back(std::move(curve));
  if (fitted) {
    ChartSeries points{{},
                       PlotPen(colors::kBlack, 1),
                       false,
                       true,
                       QCoreApplication::translate("Charts", "データシートの点")};
    // p.r is relative to RthJC, so it is scaled to ℃/W to lie on the curve's axis: 0.5 at an RthJC
    // of 1.2 is drawn at 0.6.
    for (const ZthPoint& p : zth->points) points.points.emplace_back(p.t, p.r * rthJC);
    chart.series.push_back(std::move(points));
  }
  chart.guides.push_back(
      {Qt::Horizontal, rthJC, ThinPen(kLimitColor, Qt::DashLine), QStringLiteral("RthJC")});
  return BuildLineChart(chart, size, font);
}

}  // namespace korvane
