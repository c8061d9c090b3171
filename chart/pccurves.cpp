// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/pccurves.h"

#include <cmath>
#include <optional>

#include "chart/chartcanvas.h"
#include "chart/chartstate.h"
#include "chart/designparams.h"
#include "chart/numbertext.h"
#include "chart/polyline.h"
#include "chart/real.h"

namespace korvane {

namespace {
constexpr double kRatingTemperature = 25;  // °C, where Pc25 is rated
constexpr double kFirstVolts = 1.0;        // nothing is drawn below 1 V
}  // namespace

void UpdateDeratedPc(TDesignParams& params) {
  const double pc25 = params.Read(DesignInput::Pc25);
  const double rthJC = params.Read(DesignInput::RthJC);
  // The junction temperature at which the device reaches its rating with the case at 25 °C.
  const double tj = (Real(pc25) * rthJC + kRatingTemperature).ToDouble();
  const double tempLimit = params.Read(DesignInput::TempLimit);
  // Whole degrees of headroom, truncated toward zero. Kept as a whole number rather than an int,
  // so a rating of ten or more digits still gives its true figure.
  const Real headroom = Real::FromExtended(std::trunc((Real(tj) - tempLimit).Value()));
  // RthJC is read a second time, after TempLimit, in the order the derating takes its inputs.
  // Nothing can change the field between the two reads and the first one succeeded, so this one
  // gives the same value and never raises an error of its own.
  const double rthJCForSum = params.Read(DesignInput::RthJC);
  const double rthCA = params.Read(DesignInput::RthCA);
  const double derated = (headroom / (Real(rthJCForSum) + rthCA)).ToDouble();
  params.SetDeratedPcText(FormatNumber(derated));
}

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
