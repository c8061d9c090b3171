// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/loadanalysis.h"

#include <algorithm>
#include <cmath>

#include "core/mathconstants.h"
#include "core/real.h"

namespace korvane {

namespace {
constexpr double kRatingTemperature = 25;  // °C, where Pc25 is rated
constexpr double kLargestPhaseDeg = 89.9;
}  // namespace

StageParams StageFor(const AnalysisInputs& in, double loadOhms, double phaseDeg) {
  StageParams stage;
  stage.vcc = in.vcc;
  stage.supplyRo = in.supplyRo;
  stage.vsat = in.vsat;
  stage.loadOhms = loadOhms;
  stage.phaseRad = static_cast<double>(phaseDeg * kPiExtended / 180);
  stage.devices = in.devices;
  return stage;
}

double EquivalentPeakDissipationResistance(const StageParams& stage, double ppk) {
  return (Real(stage.vcc) * stage.vcc / (Real(4) * stage.devices * ppk) - stage.supplyRo)
      .ToDouble();
}

LoadFigures AnalyseLoad(const AnalysisInputs& in, double loadOhms, double phaseDeg) {
  const OutputStage stage(StageFor(in, loadOhms, phaseDeg));
  LoadFigures f;
  f.loadOhms = loadOhms;
  f.stage = stage.Params();
  f.vpMax = stage.VpMax();
  f.outputWatts = stage.OutputWatts(f.vpMax);
  f.peak = stage.Peak();
  f.epdr = EquivalentPeakDissipationResistance(f.stage, f.peak.watts);
  f.worstMean = stage.WorstMean();

  // The junction may reach the temperature at which the device meets its rating with the case
  // at 25 °C, as the main chart's derating assumes; the ambient is TempLimit.
  f.tjMax = (Real(in.pc25) * in.rthJC + kRatingTemperature).ToDouble();
  f.rthCaMax = ((Real(f.tjMax) - in.tempLimit) / f.worstMean.watts - in.rthJC).ToDouble();
  f.heatSinkSuffices = f.rthCaMax >= 0;
  f.tc = (Real(in.tempLimit) + Real(f.worstMean.watts) * in.rthCA).ToDouble();

  f.derated = DeratedBoundary(in, f.tc);
  f.verdict = JudgeTrajectory(stage, f.derated, f.peak);
  f.offDeviceVceMax = stage.OffDeviceVceMax();
  f.vceoCoversOffDevice = f.offDeviceVceMax <= in.vceo;
  return f;
}

AnalysisResult Analyse(const AnalysisInputs& in) {
  AnalysisResult result;
  result.inputs = in;
  result.rated = RatedBoundary(in);
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (in.loads[k] == 0) continue;
    result.loads[k] = AnalyseLoad(in, in.loads[k], in.phaseDeg);
  }
  return result;
}

std::vector<PhasePoint> SweepPhase(const AnalysisInputs& in, double loadOhms, int count) {
  count = std::max(count, 2);
  std::vector<PhasePoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    // The last point exactly at the largest angle, not a rounding short of it.
    const double phaseDeg = k == count - 1 ? kLargestPhaseDeg : kLargestPhaseDeg * k / (count - 1);
    const OutputStage stage(StageFor(in, loadOhms, phaseDeg));
    const double ppk = stage.Peak().watts;
    points.push_back({phaseDeg, ppk, EquivalentPeakDissipationResistance(stage.Params(), ppk)});
  }
  return points;
}

std::optional<std::vector<PhasePoint>> RescaleSweep(const std::vector<PhasePoint>& sweep,
                                                    double sweptDevices, const AnalysisInputs& in) {
  StageParams stage;  // what EPDR reads of the stage
  stage.vcc = in.vcc;
  stage.supplyRo = in.supplyRo;
  stage.devices = in.devices;
  const Extended scale = static_cast<Extended>(sweptDevices) / in.devices;
  std::vector<PhasePoint> points;
  points.reserve(sweep.size());
  for (const PhasePoint& p : sweep) {
    if (!std::isnormal(p.ppk)) return std::nullopt;
    const double ppk = Figure(p.ppk * scale);
    points.push_back({p.phaseDeg, ppk, EquivalentPeakDissipationResistance(stage, ppk)});
  }
  return points;
}

}  // namespace korvane
