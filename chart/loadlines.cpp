// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/loadlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "canvas/chartcanvas.h"
#include "canvas/colors.h"
#include "canvas/polyline.h"
#include "chart/chartstate.h"
#include "core/designparams.h"
#include "core/loads.h"
#include "core/real.h"

namespace korvane {

namespace {

// Past this the running load voltage stands still: adding 0.1 V no longer changes it.
constexpr double kHighestVolts = 0x1p51;

// Whether Vce, as computed, moves one way only along the whole line. In exact terms the line is
// straight: Vce changes by -(1 + Ro/R) for each volt across the load. With Ro and R of the same
// sign both of its terms fall as the load voltage rises, and so does their rounded difference.
// With opposite signs they pull apart, and rounding could make Vce step back where the line is
// nearly upright (Ro near -R). Each of Vce's four roundings in Extended errs by at most half a
// unit in its last place; that error, taken at the highest load voltage the line can reach, must
// stay below half of what the slope moves Vce in one step. A step adds at least 0.05 V: the sum
// is off 0.1 V by at most half the spacing of doubles there, and once that spacing reaches
// 0.0625 V the step is a whole spacing.
bool VceMovesOneWay(double vcc, double supplyRo, double load) {
  if (supplyRo == 0 || (supplyRo > 0) == (load > 0)) return true;
  constexpr Extended kUnit = std::numeric_limits<Extended>::epsilon() / 2;
  constexpr Extended kLeastStep = 0.05;
  const Extended ratio = std::fabs(Extended(supplyRo) / Extended(load));  // |Ro / R|
  const Extended slope = std::fabs(1 - ratio);                            // |1 + Ro / R|
  // The exact slope is known to within the two roundings that gave it.
  const Extended leastSlope = slope - 2 * kUnit * (ratio + slope);
  const Extended highest = std::min<Extended>(std::fabs(vcc), kHighestVolts);
  const Extended rounding = 4 * kUnit * (std::fabs(vcc) + highest * (1 + ratio)) +
                            std::numeric_limits<Extended>::min();  // below that, underflow
  return std::isfinite(rounding) && leastSlope * kLeastStep > 2 * rounding;
}

}  // namespace

LoadLineResult TraceLoadLine(ChartCanvas& canvas, const ChartState& state, double vcc,
                             double supplyRo, double vsat, double load) {
  return TraceLoadLine(canvas, state, vcc, supplyRo, vsat, load, MaxDrawingSteps(canvas.Size()));
}

LoadLineResult TraceLoadLine(ChartCanvas& canvas, const ChartState& state, double vcc,
                             double supplyRo, double vsat, double load,
                             std::uint64_t maxDrawingSteps) {
  LoadLineResult result;
  if (load == 0) return result;
  // The point at a load voltage, or none once the device would fall below saturation.
  const auto mapAt = [&](double volts) -> std::optional<ScreenPoint> {
    const double vce = ((Real(vcc) - volts) - Real(volts) * supplyRo / load).ToDouble();
    const double amperes = (Real(volts) / load).ToDouble();
    if (vce < vsat) return std::nullopt;
    return MapPoint(state, vce, amperes);
  };
  const PointAt pointAt = [&](double volts) -> std::optional<QPoint> {
    const std::optional<ScreenPoint> point = mapAt(volts);
    if (!point) return std::nullopt;
    return point->pixel;
  };
  // The current V / R moves one way only, and so, unless the line is nearly upright, does Vce.
  // Then runs that draw nothing are passed over exactly (the saturation test holds for a prefix
  // of the steps), and the loop may stop once the line has left the image sideways. A nearly
  // upright line has its runs passed over all the same: rounding moves its Vce back and forth by
  // a few units in the last place at most, which shows only where it lies on a pixel's edge.
  const QSize image = canvas.Size();
  const bool vceMonotone = VceMovesOneWay(vcc, supplyRo, load);
  LineExit exit(image, vceMonotone, true);
  const auto within = [&](double v) { return v <= vcc; };
  std::uint64_t drawing = 0;  // steps that may have drawn
  double volts = 0.0;         // across the load
  std::optional<ScreenPoint> point;
  int quiet = 0;              // points in a row that drew nothing
  std::uint64_t run = 0;      // steps since the last one that may have drawn
  std::uint64_t lastRun = 0;  // the same, up to that one
  while (volts <= vcc) {
    const std::optional<ScreenPoint> previous = point;
    point = mapAt(volts);
    if (!point) break;
    const bool drawsNothing = previous && DrawsNothing(previous->pixel, point->pixel, image);
    if (previous && !drawsNothing) {
      ++drawing;
      lastRun = run;
      run = 0;
    }
    quiet = drawsNothing ? quiet + 1 : 0;
    run += quiet > 0 ? 1 : 0;
    Skip skip;
    if (drawing > maxDrawingSteps) {
      // Only a line that rounding makes wobble across a pixel edge gets here: the rest of it is
      // drawn as one straight stroke from where the pen stands to its last point.
      skip = SkipPoints(volts, within, pointAt, [](QPoint) { return true; });
    } else if (quiet >= kQuietBeforeSkip || (quiet > 0 && lastRun >= kQuietBeforeSkip)) {
      // A straight line crosses pixels at a steady pace: this run is likely as long as the last.
      skip = SkipQuietRun(volts, previous->pixel, image, within, pointAt,
                          lastRun > run ? lastRun - run : 0);
    }
    if (skip.steps > 0) {
      volts = skip.volts;
      result.points += skip.steps;
      run += skip.steps;
      point = mapAt(volts);
    }
    if (volts == 0) canvas.MoveTo(point->pixel, point->exact);
    canvas.LineTo(point->pixel, point->exact);
    ++result.points;
    result.lastVolts = volts;
    const double next = StepUp(volts);
    if (exit.Gone(point->pixel) || next == volts) break;
    volts = next;
  }
  return result;
}

void DrawLoadLines(const TDesignParams& params, ChartCanvas& canvas, const ChartState& state) {
  const double vcc = params.Read(DesignInput::Vcc);
  const double supplyRo = params.Read(DesignInput::SupplyRo);
  const double vsat = params.Read(DesignInput::Vsat);
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const Load& load = kLoads[k];
    const double resistance = params.Read(load.input);
    canvas.SetPenColor(colors::kLoadColors[k]);
    TraceLoadLine(canvas, state, vcc, supplyRo, vsat, resistance);
  }
}

}  // namespace korvane
