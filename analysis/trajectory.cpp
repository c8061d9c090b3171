// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/trajectory.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/drivecycle.h"
#include "core/mathconstants.h"

namespace korvane {

namespace {

constexpr int kCycleSteps = 360;  // a point every degree of the drive's cycle
constexpr int kEdgeSteps = 60;    // bisections of where the device starts or stops conducting
// Toward those edges the current falls to zero, a long way down on log axes: points √2 closer to
// the edge each, from a degree down to a thousandth of one.
constexpr double kEdgeFrom = kPi / 180;
constexpr double kEdgeTo = 1e-3 * kPi / 180;

// The worst device's path over the angles of the cycle where it conducts, from where it starts
// conducting round to where it stops (the whole cycle, closed, where it never stops).
std::vector<VceIc> ConductingPath(const DriveCycle& cycle, double from, double to) {
  // The even steps' points, each worked out once: they tell where the device starts or stops
  // conducting, and most of them are on the path.
  std::vector<std::pair<double, VceIc>> steps;
  steps.reserve(kCycleSteps + 1);
  for (int k = 0; k <= kCycleSteps; ++k) {
    const double t = from + (to - from) * k / kCycleSteps;
    steps.emplace_back(t, cycle.DeviceAt(t));
  }
  const auto conducts = [&](double t) { return cycle.DeviceAt(t).ic > 0; };
  std::vector<double> nearEdges;
  for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
    const bool on = steps[k].second.ic > 0;
    if (on == (steps[k + 1].second.ic > 0)) continue;
    double lo = steps[k].first;
    double hi = steps[k + 1].first;
    for (int step = 0; step < kEdgeSteps; ++step) {
      const double mid = (lo + hi) / 2;
      if (!(mid > lo && mid < hi)) break;
      (conducts(mid) == on ? lo : hi) = mid;
    }
    const double edge = on ? lo : hi;  // the last or first conducting angle
    nearEdges.push_back(edge);
    for (int step = 0;; ++step) {
      const double d = kEdgeFrom / std::pow(std::sqrt(2.0), step);
      if (!(d > kEdgeTo)) break;
      nearEdges.push_back(on ? edge - d : edge + d);
    }
  }
  std::sort(nearEdges.begin(), nearEdges.end());
  std::vector<VceIc> path;
  path.reserve(steps.size() + nearEdges.size());
  const auto add = [&](double t, const VceIc& d) {
    if (t >= from && t <= to && d.ic > 0) path.push_back(d);
  };
  // Both in order of angle, merged.
  auto step = steps.begin();
  for (double t : nearEdges) {
    for (; step != steps.end() && step->first < t; ++step) add(step->first, step->second);
    if (t >= from && t <= to) add(t, cycle.DeviceAt(t));
  }
  for (; step != steps.end(); ++step) add(step->first, step->second);
  return path;
}

// Where the device starts to conduct after not conducting, or 0 where it always conducts.
double ConductionStart(const DriveCycle& cycle) {
  for (int k = 0; k < kCycleSteps; ++k) {
    const double t = 2 * kPi * k / kCycleSteps;
    if (cycle.DeviceAt(t).ic > 0) continue;
    for (int j = 1; j <= kCycleSteps; ++j) {
      const double u = t + 2 * kPi * j / kCycleSteps;
      if (cycle.DeviceAt(u).ic > 0) return u - 2 * kPi / kCycleSteps;
    }
    return 0;
  }
  return 0;
}

double LargestCurrent(const std::vector<VceIc>& path) {
  double largest = 0;
  for (const VceIc& p : path) largest = std::max(largest, p.ic);
  return largest;
}

}  // namespace

ChartBoundary DeratedForChart(const AnalysisResult& result) {
  std::optional<ChartBoundary> hottest;
  for (const auto& load : result.loads) {
    if (load && (!hottest || load->tc > hottest->tc))
      hottest = ChartBoundary{load->derated, load->tc};
  }
  if (hottest) return *hottest;
  const double tc = result.inputs.tempLimit;
  return {DeratedBoundary(result.inputs, tc), tc};
}

LoadCurves TraceLoad(const LoadFigures& f) {
  // The drive level of the load's Ppk, at peak conditions.
  const OutputStage reactive(f.stage);
  const DriveCycle worst(reactive, f.peak.vp, f.vpMaxPeak);
  const double start = ConductionStart(worst);
  LoadCurves curves;
  curves.trajectory = ConductingPath(worst, start, start + 2 * kPi);
  curves.driveDb = f.worstOverdriveDb;
  // The resistive load line: φ = 0 at its own full swing, the output rising from its negative
  // peak to its positive one, once (a dashed line drawn twice over itself would look solid).
  StageParams line = f.stage;
  line.phaseRad = 0;
  const OutputStage resistive(line);
  const DriveCycle rising(resistive, resistive.VpMax(), resistive.VpMax());
  curves.resistive = ConductingPath(rising, -kPi / 2, kPi / 2);
  curves.peakCurrent =
      std::max(LargestCurrent(curves.trajectory), LargestCurrent(curves.resistive));
  return curves;
}

}  // namespace korvane
