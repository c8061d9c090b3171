// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/loadlines.h"

#include <array>
#include <cstdint>
#include <optional>

#include "chart/chartcanvas.h"
#include "chart/chartstate.h"
#include "chart/designparams.h"
#include "chart/loads.h"
#include "chart/polyline.h"
#include "chart/real.h"

namespace korvane {

LoadLineResult TraceLoadLine(ChartCanvas& canvas, const ChartState& state, double vcc,
                             double supplyRo, double vsat, double load) {
  LoadLineResult result;
  if (load == 0) return result;
  // The point at a load voltage, or none once the device would fall below saturation.
  const PointAt pointAt = [&](double volts) -> std::optional<QPoint> {
    const double vce = ((Real(vcc) - volts) - Real(volts) * supplyRo / load).ToDouble();
    const double amperes = (Real(volts) / load).ToDouble();
    if (vce < vsat) return std::nullopt;
    return QPoint{ScreenX(state, vce), ScreenY(state, amperes)};  // braces: x is mapped first
  };
  // The current V / R moves one way only. Vce does too when the supply's impedance and the load
  // have the same sign; only then may the line be known gone sideways, and runs that draw
  // nothing be passed over (the saturation test then holds for a prefix of the steps).
  const bool vceMonotone = supplyRo == 0 || (supplyRo > 0) == (load > 0);
  LineExit exit(canvas.Size(), vceMonotone, true);
  double volts = 0.0;  // across the load
  std::optional<QPoint> point;
  int quiet = 0;  // points in a row that drew nothing
  while (volts <= vcc) {
    if (!vceMonotone && result.points >= std::uint64_t{kMaxLineSteps}) break;
    const std::optional<QPoint> previous = point;
    point = pointAt(volts);
    if (!point) break;
    quiet = previous && DrawsNothing(*previous, *point, canvas.Size()) ? quiet + 1 : 0;
    if (vceMonotone && quiet >= kQuietBeforeSkip) {
      const Skip skip = SkipQuietRun(
          volts, *previous, canvas.Size(), [&](double v) { return v <= vcc; }, pointAt);
      volts = skip.volts;
      result.points += skip.steps;
      point = pointAt(volts);
    }
    if (volts == 0) canvas.MoveTo(point->x(), point->y());
    canvas.LineTo(point->x(), point->y());
    ++result.points;
    result.lastVolts = volts;
    const double next = StepUp(volts);
    if (exit.Gone(*point) || next == volts) break;
    volts = next;
  }
  return result;
}

void DrawLoadLines(const TDesignParams& params, ChartCanvas& canvas, const ChartState& state) {
  const double vcc = params.Read(DesignInput::Vcc);
  const double supplyRo = params.Read(DesignInput::SupplyRo);
  const double vsat = params.Read(DesignInput::Vsat);
  for (const Load& load : kLoads) {
    const double resistance = params.Read(load.input);
    canvas.SetPenColor(load.color);
    TraceLoadLine(canvas, state, vcc, supplyRo, vsat, resistance);
  }
}

}  // namespace korvane
