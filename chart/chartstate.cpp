// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chartstate.h"

#include <algorithm>
#include <climits>

#include "core/real.h"

namespace korvane {

namespace {

// span / fullScale rounded to a double; a failure is raised at every call, never remembered.
double Scale(ScaleCache& cache, int span, double fullScale) {
  if (!cache.valid || cache.span != span || cache.fullScale != fullScale) {
    const double scale = (Real(span) / fullScale).ToDouble();
    cache = {span, fullScale, scale, true};
  }
  return cache.scale;
}

// Where truncation would saturate, so does the exact position.
double ToIntRange(double v) {
  return std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
}

}  // namespace

double ScreenXF(const ChartState& s, double volts) {
  const double scale = Scale(s.xScale, s.rect.right - s.marginX, s.vceFullScale);
  return ToIntRange((Real(scale) * volts + s.marginX).ToDouble());
}

double ScreenYF(const ChartState& s, double amperes) {
  const double scale = Scale(s.yScale, s.rect.bottom - s.marginY, s.icFullScale);
  return ToIntRange((Real(s.rect.bottom) - Real(scale) * amperes - s.marginY).ToDouble());
}

int ScreenX(const ChartState& s, double volts) {
  return TruncToInt(ScreenXF(s, volts));
}

int ScreenY(const ChartState& s, double amperes) {
  return TruncToInt(ScreenYF(s, amperes));
}

ScreenPoint MapPoint(const ChartState& s, double volts, double amperes) {
  const double x = ScreenXF(s, volts);
  const double y = ScreenYF(s, amperes);
  return {QPoint(TruncToInt(x), TruncToInt(y)), QPointF(x, y)};
}

double CursorVolts(const ChartState& s, int x) {
  // Multiply before dividing: the read-out lands on whole volts where the grid does.
  return (Real(x - s.marginX) * s.vceFullScale / (s.rect.right - s.marginX)).ToDouble();
}

double CursorAmperes(const ChartState& s, int y) {
  return (Real(s.rect.bottom - y - s.marginY) * s.icFullScale / (s.rect.bottom - s.marginY))
      .ToDouble();
}

}  // namespace korvane
