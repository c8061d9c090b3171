// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/curveanalysis.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "analysis/drivecycle.h"
#include "analysis/harmonicload.h"
#include "analysis/inparallel.h"
#include "analysis/outputstage.h"
#include "core/mathconstants.h"

namespace korvane {

namespace {

// A curve's points are shared among at most this many threads.
constexpr int kMostCurveWorkers = 8;

// work(k) for every k below count, the stretches of k shared among the processors.
void ForEachPoint(std::size_t count, const std::function<void(std::size_t)>& work) {
  const std::size_t workers = std::min<std::size_t>(
      count, static_cast<std::size_t>(std::clamp(
                 static_cast<int>(std::thread::hardware_concurrency()), 1, kMostCurveWorkers)));
  InParallel(workers, [&](std::size_t w) {
    for (std::size_t k = count * w / workers; k < count * (w + 1) / workers; ++k) work(k);
  });
}

// The index of the point whose figure is largest by `larger`; the lowest frequency among equals.
template <typename Larger>
std::size_t WorstOf(std::size_t count, Larger larger) {
  std::size_t worst = 0;
  for (std::size_t k = 1; k < count; ++k) {
    if (larger(k, worst)) worst = k;
  }
  return worst;
}

// How far past its boundary a verdict goes: the excess where unsafe, else the margin's shortfall,
// on one scale where larger is worse.
bool WorseVerdict(const SoaVerdict& a, const SoaVerdict& b) {
  if (a.safe != b.safe) return !a.safe;
  if (!a.safe) return a.excessPercent > b.excessPercent;
  return a.margin < b.margin;
}

}  // namespace

CurveStages AnalyseCurveStages(const AnalysisInputs& in, const ImpedanceCurve& curve) {
  CurveStages result{curve.Points(), {}};
  const std::vector<ImpedancePoint>& at = result.points;
  const std::size_t count = at.size();
  // Each frequency's stage is independent of the others'.
  std::vector<StageAnalysis>& stages = result.stages;
  stages.resize(count);
  ForEachPoint(count, [&](std::size_t k) {
    // Only a clipped output has harmonics; without overdrive none is clipped.
    std::shared_ptr<const HarmonicLoad> harmonics;
    if (in.overdriveDb > 0) {
      harmonics = std::make_shared<const HarmonicLoad>(
          HarmonicLoadOf(curve, at[k].hz, at[k].ohms, at[k].phaseDeg * kPi / 180));
    }
    stages[k] = AnalyseStage(in, at[k].ohms, at[k].phaseDeg, std::move(harmonics));
  });
  return result;
}

CurveAnalysis FinishCurve(const AnalysisInputs& in, const CurveStages& curveStages) {
  const std::vector<ImpedancePoint>& at = curveStages.points;
  const std::vector<StageAnalysis>& stages = curveStages.stages;
  const std::size_t count = at.size();
  const auto figure = [&](std::size_t k) -> const LoadFigures& { return stages[k].figures; };

  CurveAnalysis result;
  CurveFigures& c = result.curve;
  c.minEpdrIndex = WorstOf(count, [&](auto a, auto b) { return figure(a).epdr < figure(b).epdr; });
  c.maxPpkIndex =
      WorstOf(count, [&](auto a, auto b) { return figure(a).peak.watts > figure(b).peak.watts; });
  c.worstMeanIndex = WorstOf(
      count, [&](auto a, auto b) { return figure(a).worstMean.watts > figure(b).worstMean.watts; });
  const std::size_t eighthSine = WorstOf(
      count, [&](auto a, auto b) { return figure(a).eighthSineWatts > figure(b).eighthSineWatts; });
  const std::size_t eighthNoise = WorstOf(count, [&](auto a, auto b) {
    return figure(a).eighthNoiseWatts > figure(b).eighthNoiseWatts;
  });
  const std::size_t widestSwing =
      WorstOf(count, [&](auto a, auto b) { return figure(a).vpMaxPeak > figure(b).vpMaxPeak; });

  // The heat sink sees the worst sustained dissipation of any frequency: that sets Tc, and every
  // frequency's trajectory is judged against the boundary derated there.
  const auto withWorstHeat = [&](LoadFigures f) {
    f.worstMean = figure(c.worstMeanIndex).worstMean;
    f.eighthSineWatts = figure(eighthSine).eighthSineWatts;
    f.eighthNoiseWatts = figure(eighthNoise).eighthNoiseWatts;
    return f;
  };
  std::vector<SoaVerdict> verdicts(count);
  ForEachPoint(count, [&](std::size_t k) {
    LoadFigures judged = withWorstHeat(figure(k));
    FinishLoad(in, stages[k], judged);
    verdicts[k] = judged.verdict;
  });
  c.worstIndex =
      WorstOf(count, [&](auto a, auto b) { return WorseVerdict(verdicts[a], verdicts[b]); });

  c.points.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    c.points[k] = {at[k].hz,       at[k].ohms,           at[k].phaseDeg,
                   figure(k).epdr, figure(k).peak.watts, figure(k).worstMean.watts,
                   verdicts[k]};
  }

  // The load's figures: the worst point's stage, rating, trajectory and verdict, each stress at
  // its own worst.
  LoadFigures f = withWorstHeat(figure(c.worstIndex));
  f.epdr = figure(c.minEpdrIndex).epdr;
  f.peak = figure(c.maxPpkIndex).peak;
  f.worstOverdriveDb = figure(c.maxPpkIndex).worstOverdriveDb;
  FinishLoad(in, stages[c.worstIndex], f);
  // The device that is off sees the widest swing of any frequency.
  f.offDeviceVceMax = std::max(f.offDeviceVceMax, in.HighRail() + figure(widestSwing).vpMaxPeak);
  f.vceoCoversOffDevice = f.offDeviceVceMax <= in.vceo;
  result.load = std::move(f);
  return result;
}

CurveAnalysis AnalyseCurve(const AnalysisInputs& in, const ImpedanceCurve& curve) {
  return FinishCurve(in, AnalyseCurveStages(in, curve));
}

bool SameStage(const AnalysisInputs& a, const AnalysisInputs& b) {
  const auto line = [](const std::optional<SecondBreakdownLine>& sb) {
    return sb ? std::array<double, 4>{sb->v1, sb->i1, sb->v2, sb->i2} : std::array<double, 4>{};
  };
  return a.vcc == b.vcc && a.mainsTolPct == b.mainsTolPct && a.supplyRo == b.supplyRo &&
         a.regulated == b.regulated && a.vsat == b.vsat && a.devices == b.devices &&
         a.emitterRe == b.emitterRe && a.iq == b.iq && a.dvbe == b.dvbe &&
         a.overdriveDb == b.overdriveDb &&
         a.secondBreakdown.has_value() == b.secondBreakdown.has_value() &&
         line(a.secondBreakdown) == line(b.secondBreakdown);
}

}  // namespace korvane
