// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/pccurves.h"

#include <cmath>
#include <optional>

#include "canvas/chartcanvas.h"
#include "canvas/polyline.h"
#include "chart/chartstate.h"
#include "core/designparams.h"
#include "core/numbertext.h"
#include "core/real.h"

namespace korvane {

namespace {
constexpr double kFirstVolts = 1.0;  // nothing is drawn below 1 V
}  // namespace

TraceResult TracePcCurve(ChartCanvas& canvas, const ChartState& state, double pc, double icMax,
                         double vceo) {
  const auto mapAt = [&](double volts) {
    double amperes = (Real(pc) / volts).ToDouble();
    if (amperes > icMax) amperes = icMax;
    return MapPoint(state, volts, amperes);
  };
  const PointAt pointAt = [&](double volts) -> std::optional<QPoint> { return mapAt(volts).pixel; };
  TraceResult result;
  double volts = kFirstVolts;
  // A curve whose loop draws nothing (Vceo <= 1) draws no drop either: it has no point to drop
  // from, and the pen still stands where an earlier stage left it.
  if (!(volts < vceo)) {
    result.endVolts = volts;
    return result;
  }
  // Both coordinates move one way only (Pc / V is monotone, and so is the clamp), which is what
  // lets the loop stop once the curve has left the image and pass over runs that draw nothing.
  LineExit exit(canvas.Size(), true, true);
  ScreenPoint point = mapAt(volts);
  canvas.MoveTo(point.pixel, point.exact);
  int quiet = 0;  // points in a row that drew nothing
  for (;;) {
    canvas.LineTo(point.pixel, point.exact);
    ++result.points;
    if (exit.Gone(point.pixel)) break;
    const double next = StepUp(volts);
    if (next == volts) break;  // past about 2^50 V the running value stands still
    volts = next;
    if (!(volts < vceo)) break;
    const QPoint previous = point.pixel;
    point = mapAt(volts);
    quiet = DrawsNothing(previous, point.pixel, canvas.Size()) ? quiet + 1 : 0;
    if (quiet >= kQuietBeforeSkip) {
      const Skip skip = SkipQuietRun(
          volts, previous, canvas.Size(), [&](double v) { return v < vceo; }, pointAt);
      volts = skip.volts;
      result.points += skip.steps;
      point = mapAt(volts);
    }
  }
  result.endVolts = volts;
  const ScreenPoint drop = MapPoint(state, volts, 0);
  canvas.LineTo(drop.pixel, drop.exact);
  return result;
}

void DrawPcCurves(const TDesignParams& params, ChartCanvas& canvas, const ChartState& state) {
  const double icMax = params.Read(DesignInput::IcMax);
  const double vceo = params.Read(DesignInput::Vceo);
  canvas.SetPenColor(colors::kBlue);
  TracePcCurve(canvas, state, params.Read(DesignInput::Pc25), icMax, vceo);
  const double derated = params.ReadDeratedPc();
  canvas.SetPenColor(colors::kRed);
  TracePcCurve(canvas, state, derated, icMax, vceo);
}

}  // namespace korvane
