// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/curveanalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/drivecycle.h"
#include "analysis/harmonicload.h"
#include "analysis/inparallel.h"
#include "analysis/junctiontemperature.h"
#include "analysis/outputstage.h"
#include "core/calcerror.h"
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

// A junction temperature that left the double range is the program's arithmetic error, as for
// one angle.
double CheckedTj(double tj) {
  if (std::isnan(tj)) throw CalcError(CalcProblem::InvalidOperation);
  if (std::isinf(tj)) throw CalcError(CalcProblem::Overflow);
  return tj;
}

// The lowest frequency from which every higher point passes (its conducting limits and Tj,max);
// none when the top one fails.
std::optional<double> LowestPassing(const std::vector<ImpedancePoint>& at,
                                    const std::vector<char>& conducting,
                                    const std::vector<double>& tjPeak, double tjMax) {
  std::optional<double> lowest;
  for (std::size_t k = at.size(); k-- > 0 && conducting[k] != 0 && tjPeak[k] <= tjMax;) {
    lowest = at[k].hz;
  }
  return lowest;
}

// The curve's junction temperatures, from each point's Tj,pk and whether it passes its other
// limits: the largest and the lowest passing frequency, and the load's thermal figures.
void FinishCurveInTime(const AnalysisInputs& in, const FosterNetwork& zth,
                       const CurveStages& curveStages, std::vector<double> tjPeak,
                       const std::vector<char>& conducting, CurveFigures& c, LoadFigures& f) {
  const std::vector<ImpedancePoint>& at = curveStages.points;
  const std::size_t hottest =
      WorstOf(tjPeak.size(), [&](auto a, auto b) { return tjPeak[a] > tjPeak[b]; });
  // The load's thermal figures are the hottest point's, at its frequency: Tj,pk refined as one
  // angle's is (which the curve then carries there too), its period, drive level and pulsed
  // limits. Its Tj,pk against frequency is the curve's own.
  const StageAnalysis& stage = curveStages.stages[hottest];
  f.thermal =
      ThermalAtFrequency(in, zth, OutputStage(stage.figures.stage), OutputStage(stage.sustained),
                         PeakRangeOf(in, stage.figures), at[hottest].hz, f.tc);
  tjPeak[hottest] = f.thermal->tjPeak = CheckedTj(f.thermal->tjPeak);
  c.tjPeakMax = tjPeak[hottest];
  c.tjPeakMaxHz = at[hottest].hz;
  c.lowestPassingHz = LowestPassing(at, conducting, tjPeak, in.tjMax);
  f.thermal->lowestSafeHz = c.lowestPassingHz;
  for (std::size_t k = 0; k < at.size(); ++k) f.thermal->sweep.push_back({at[k].hz, tjPeak[k]});
  c.tjPeak = std::move(tjPeak);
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

CurveAnalysis FinishCurve(const AnalysisInputs& in, const CurveStages& curveStages,
                          const FosterNetwork* zth) {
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
  // With a transient thermal impedance: each point's Tj,pk at its own frequency, the case at the
  // load's Tc, and whether it passes the limits but Tj,max (not a vector<bool>: the points are
  // written from several threads).
  std::vector<double> tjPeak(zth ? count : 0);
  std::vector<char> conducting(count);
  ForEachPoint(count, [&](std::size_t k) {
    LoadFigures judged = withWorstHeat(figure(k));
    // The points are ranked by the first limit each crosses; the worst is judged in full below.
    if (!zth) {
      FinishLoad(in, stages[k], judged, nullptr, LeaveSearch::FirstLimit);
      verdicts[k] = judged.verdict;
      return;
    }
    FinishLoadInTime(in, stages[k], judged, LeaveSearch::FirstLimit);
    verdicts[k] = judged.verdict;
    tjPeak[k] = CheckedTj(PeakTemperatureAt(in, *zth, OutputStage(judged.stage),
                                            OutputStage(stages[k].sustained),
                                            PeakRangeOf(in, judged), at[k].hz, judged.tc)
                              .value);
    conducting[k] = judged.verdict.safe && judged.vceoCoversOffDevice ? 1 : 0;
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
  if (zth) {
    FinishLoadInTime(in, stages[c.worstIndex], f);
  } else {
    FinishLoad(in, stages[c.worstIndex], f);
  }
  // The device that is off sees the widest swing of any frequency.
  f.offDeviceVceMax = std::max(f.offDeviceVceMax, in.HighRail() + figure(widestSwing).vpMaxPeak);
  f.vceoCoversOffDevice = f.offDeviceVceMax <= in.vceo;
  if (zth) FinishCurveInTime(in, *zth, curveStages, std::move(tjPeak), conducting, result.curve, f);
  result.load = std::move(f);
  return result;
}

CurveAnalysis AnalyseCurve(const AnalysisInputs& in, const ImpedanceCurve& curve,
                           const FosterNetwork* zth) {
  return FinishCurve(in, AnalyseCurveStages(in, curve), zth);
}

CurveAnalysis AnalyseCurve(const AnalysisInputs& in, const ImpedanceCurve& curve,
                           const FosterNetwork* zth, std::optional<KeptStages>& kept) {
  if (!kept || !StagesFit(*kept, in, curve)) {
    // Kept only once worked out whole: a failure leaves the stages that were there.
    KeptStages fresh{in, std::make_shared<const CurveStages>(AnalyseCurveStages(in, curve))};
    fresh.inputs.curves = {};
    kept = std::move(fresh);
  }
  return FinishCurve(in, *kept->stages, zth);
}

bool StagesFit(const KeptStages& kept, const AnalysisInputs& in, const ImpedanceCurve& curve) {
  return kept.stages && SameStage(kept.inputs, in) && kept.stages->points == curve.Points();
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
