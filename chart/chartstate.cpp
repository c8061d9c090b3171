// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chartstate.h"

#include "chart/real.h"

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

}  // namespace

int ScreenX(const ChartState& s, double volts) {
  const double scale = Scale(s.xScale, s.rect.right - s.marginX, s.vceFullScale);
  return TruncToInt((Real(scale) * volts + s.marginX).ToDouble());
}

int ScreenY(const ChartState& s, double amperes) {
  const double scale = Scale(s.yScale, s.rect.bottom - s.marginY, s.icFullScale);
  return TruncToInt((Real(s.rect.bottom) - Real(scale) * amperes - s.marginY).ToDouble());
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
