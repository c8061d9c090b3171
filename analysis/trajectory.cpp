// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/trajectory.h"

#include <algorithm>
#include <cmath>

#include "core/mathconstants.h"

namespace korvane {

namespace {

constexpr int kTrajectoryPoints = 91;  // one every two degrees of the half cycle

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

std::array<std::optional<LoadCurves>, kLoadCount> TraceLoads(const AnalysisResult& result) {
  // A point every two degrees of the half cycle (the chord stays within a fifth of a pixel of
  // an ellipse 300 pixels across), and more toward its ends, each √2 times closer to the end than
  // the one before, from 20° down to a thousandth of a degree: there the current falls to zero,
  // which on log axes is a long way down, a sixth of a decade between points.
  static const std::vector<HalfCycleAngle> angles = [] {
    constexpr double kDegree = kPi / 180;
    constexpr int kEndPoints = 2 * 29;  // 20° to 0.001°, √2 apart, at each end
    std::vector<double> u;
    u.reserve(kTrajectoryPoints + kEndPoints);
    for (int k = 0; k < kTrajectoryPoints; ++k) u.push_back(kPi * k / (kTrajectoryPoints - 1));
    for (double end = 20 * kDegree; end > 1e-3 * kDegree; end /= std::sqrt(2.0)) {
      u.push_back(end);
      u.push_back(kPi - end);
    }
    std::sort(u.begin(), u.end());
    return std::vector<HalfCycleAngle>(u.begin(), u.end());
  }();
  std::array<std::optional<LoadCurves>, kLoadCount> loads;
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const std::optional<LoadFigures>& f = result.loads[k];
    if (!f) continue;
    const OutputStage reactive(f->stage);
    const OutputStage resistive(StageFor(result.inputs, f->loadOhms, 0));
    const double resistiveVp = resistive.VpMax();
    LoadCurves curves;
    curves.trajectory.reserve(angles.size());
    for (const HalfCycleAngle& at : angles) {
      curves.trajectory.push_back(reactive.PointAt(f->vpMax, at));
      // With φ = 0 the half cycle runs out along the line and back; once is enough, and a dashed
      // line drawn twice over itself would look solid.
      if (at.u <= kPi / 2) curves.resistive.push_back(resistive.PointAt(resistiveVp, at));
    }
    curves.resistive.push_back(resistive.PointAt(resistiveVp, kPi / 2));
    curves.peakCurrent =
        std::max(reactive.PeakCurrent(f->vpMax), resistive.PeakCurrent(resistiveVp));
    loads[k] = std::move(curves);
  }
  return loads;
}

}  // namespace korvane
