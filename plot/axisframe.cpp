// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/axisframe.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>

#include "canvas/colors.h"
#include "core/numbertext.h"

namespace korvane {

namespace {

const QColor kGridMinor(235, 235, 235);

// More labels than this remembered, and the memory starts afresh.
constexpr qsizetype kRememberedLabels = 4096;

// A tick's label, FormatNumber's text of its value, made once for as long as the program runs:
// the charts are laid out again for every change of an input, mostly with the same ticks, and
// writing a number out takes some 2500 instructions. Kept apart for each decimal separator.
QString TickLabel(double value) {
  struct Memory {
    QChar separator;
    QHash<quint64, QString> labels;  // by the value's bits
  };
  thread_local Memory memory;
  const QChar separator = DecimalSeparator();
  if (separator != memory.separator || memory.labels.size() > kRememberedLabels) {
    memory.separator = separator;
    memory.labels.clear();
  }
  const quint64 key = std::bit_cast<quint64>(value);
  auto known = memory.labels.constFind(key);
  if (known == memory.labels.constEnd()) known = memory.labels.insert(key, FormatNumber(value));
  return *known;
}

// A line one logical pixel wide along whole pixels, as a filled bar: exactly one pixel on a
// normal screen and two on a screen twice as dense, and far cheaper to fill than to stroke.
QRectF VerticalBar(double x, double top, double bottom) {
  return QRectF(std::floor(x), top, 1, bottom - top);
}
QRectF HorizontalBar(double y, double left, double right) {
  return QRectF(left, std::floor(y), right - left, 1);
}

// Bars filled without antialiasing.
PlotStroke Bars(const QPainterPath& path, const QColor& color, bool clipped = true) {
  return {path, Qt::NoPen, color, clipped, false};
}

}  // namespace

void AxisFrame::XAxis(const AxisMapping& x, int maxLabels) {
  for (const AxisTick& tick : x.Ticks(maxLabels)) {
    const double px = *x.ToPixel(tick.value);
    GridPath(tick).addRect(VerticalBar(px, scene_.plot.top(), scene_.plot.bottom()));
    if (tick.labelled) {
      scene_.labels.push_back({QRectF(px - 40, scene_.plot.bottom() + 3, 80, metrics_.height()),
                               Qt::AlignHCenter | Qt::AlignTop, TickLabel(tick.value),
                               colors::kBlack});
    }
  }
}

void AxisFrame::YAxis(const AxisMapping& y, int maxLabels, bool left, double labelWidth) {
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
                             TickLabel(tick.value), colors::kBlack});
  }
}

void AxisFrame::Finish() {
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

QPainterPath& AxisFrame::GridPath(const AxisTick& tick) {
  return tick.decade || tick.labelled ? major_ : minor_;
}

double LabelWidth(const SceneMetrics& metrics, const AxisMapping& axis, int maxLabels) {
  double width = 0;
  for (const AxisTick& tick : axis.Ticks(maxLabels)) {
    if (tick.labelled) width = std::max(width, metrics.Width(TickLabel(tick.value)));
  }
  return width;
}

double NiceCeiling(double value) {
  if (!(value > 0 && std::isfinite(value))) return 1;
  constexpr int kSteps[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80, 100};
  const int k = static_cast<int>(std::floor(std::log10(value)));
  for (int step : kSteps) {
    const double candidate = DecimalValue(step, k - 1);
    if (candidate >= value) return candidate;
  }
  return DecimalValue(1, k + 2);  // log10 rounded down across a power of ten
}

}  // namespace korvane
