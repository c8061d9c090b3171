// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis of loudspeaker loads: three 400-point impedance curves recalculated as the analysis
// window does on a change of the stage, and the cost of one point.

#include <QString>

#include <benchmark/benchmark.h>

#include <array>

#include "analysis/analysisinputs.h"
#include "analysis/curveanalysis.h"
#include "analysis/junctiontemperature.h"
#include "analysis/loadanalysis.h"
#include "bench/woofer.h"
#include "core/designparams.h"

namespace korvane::bench {
namespace {

// The analysis bench's worst-case stage (two devices, bias, a Vbe spread, a second-breakdown line
// the trajectories cross, 6 dB of overdrive), or the same without overdrive.
AnalysisInputs Stage(bool overdrive) {
  TextDesignParams design;
  AnalysisTexts own;
  own.Set(AnalysisInput::SbV1, QStringLiteral("20"));
  own.Set(AnalysisInput::SbI1, QStringLiteral("5"));
  own.Set(AnalysisInput::SbV2, QStringLiteral("60"));
  own.Set(AnalysisInput::SbI2, QStringLiteral("0.6"));
  own.Set(AnalysisInput::SbK, QStringLiteral("0.5"));
  own.Set(AnalysisInput::Devices, QStringLiteral("2"));
  own.Set(AnalysisInput::DvbeMv, QStringLiteral("10"));
  own.Set(AnalysisInput::OverdriveDb, overdrive ? QStringLiteral("6") : QStringLiteral("0"));
  return ReadAnalysisInputs(design, own);
}

// The time per point of three curves, and whether the stage is overdriven (the benchmark's
// argument).
void CountThreeCurves(benchmark::State& state) {
  state.counters["per_point_us"] = benchmark::Counter(
      double(3 * kCurvePoints) * double(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.SetLabel(state.range(0) != 0 ? "6 dB overdrive" : "no overdrive");
}

// The window's recalculation with a curve on each of the three loads: 1200 points. Wall time is
// what the user waits for: the points are shared among the processors.
void BM_RecalculateThreeCurves(benchmark::State& state) {
  AnalysisInputs in = Stage(state.range(0) != 0);
  in.curves = {Woofer(1), Woofer(2), Woofer(0.5)};
  for (auto _ : state) {
    const AnalysisResult result = Analyse(in);
    benchmark::DoNotOptimize(result.curves[2]->MaxPpk());
  }
  CountThreeCurves(state);
}
BENCHMARK(BM_RecalculateThreeCurves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same after a change that leaves the stage as it was (a rating, the heat sink, a
// temperature): the kept stages finished.
void BM_FinishThreeCurves(benchmark::State& state) {
  const AnalysisInputs in = Stage(state.range(0) != 0);
  const std::array<CurveStages, 3> stages{AnalyseCurveStages(in, Woofer(1)),
                                          AnalyseCurveStages(in, Woofer(2)),
                                          AnalyseCurveStages(in, Woofer(0.5))};
  for (auto _ : state) {
    for (const CurveStages& s : stages) benchmark::DoNotOptimize(FinishCurve(in, s).load.tc);
  }
  CountThreeCurves(state);
}
BENCHMARK(BM_FinishThreeCurves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's path after such a change: Analyse with the stages kept from the call before, the
// three loads in parallel, a heat sink's Rth(c-a) changing from one call to the next.
void BM_AnalyseKeptThreeCurves(benchmark::State& state) {
  AnalysisInputs in = Stage(state.range(0) != 0);
  in.curves = {Woofer(1), Woofer(2), Woofer(0.5)};
  KeptCurveStages kept;
  Analyse(in, kept);
  const double rthCA[] = {in.rthCA, in.rthCA + 0.1};
  std::size_t round = 0;
  for (auto _ : state) {
    in.rthCA = rthCA[round++ % 2];
    const AnalysisResult result = Analyse(in, kept);
    benchmark::DoNotOptimize(result.loads[2]->tc);
  }
  CountThreeCurves(state);
}
BENCHMARK(BM_AnalyseKeptThreeCurves)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same three curves' recalculation with a four-element transient thermal impedance: Tj,pk at
// every point's own frequency joins each point's verdict. CPU time over every thread, so the
// figure holds on a busy machine.
void BM_RecalculateThreeCurvesInTime(benchmark::State& state) {
  AnalysisInputs in = Stage(state.range(0) != 0);
  in.zthFoster = {{0.05, 2e-4}, {0.15, 3e-3}, {0.3, 0.03}, {0.3, 0.3}};
  in.curves = {Woofer(1), Woofer(2), Woofer(0.5)};
  for (auto _ : state) {
    const AnalysisResult result = Analyse(in);
    benchmark::DoNotOptimize(*result.curves[2]->tjPeakMax);
  }
  CountThreeCurves(state);
}
BENCHMARK(BM_RecalculateThreeCurvesInTime)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The kept stages finished with the transient thermal impedance: what a change of a rating, the
// heat sink or a temperature costs, each point's junction temperature worked out again.
void BM_FinishThreeCurvesInTime(benchmark::State& state) {
  AnalysisInputs in = Stage(state.range(0) != 0);
  in.zthFoster = {{0.05, 2e-4}, {0.15, 3e-3}, {0.3, 0.03}, {0.3, 0.3}};
  const FosterNetwork zth(in.zthFoster);
  const std::array<CurveStages, 3> stages{AnalyseCurveStages(in, Woofer(1)),
                                          AnalyseCurveStages(in, Woofer(2)),
                                          AnalyseCurveStages(in, Woofer(0.5))};
  for (auto _ : state) {
    for (const CurveStages& s : stages) {
      benchmark::DoNotOptimize(*FinishCurve(in, s, &zth).curve.tjPeakMax);
    }
  }
  CountThreeCurves(state);
}
BENCHMARK(BM_FinishThreeCurvesInTime)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One point's Tj,pk at its frequency on one thread, beside its stage's analysis below.
void BM_OnePointInTime(benchmark::State& state) {
  const AnalysisInputs in = Stage(state.range(0) != 0);
  const FosterNetwork zth({{0.05, 2e-4}, {0.15, 3e-3}, {0.3, 0.03}, {0.3, 0.3}});
  const StageAnalysis point = AnalyseStage(in, 5, 40);
  const OutputStage peak(point.figures.stage);
  const OutputStage sustained(point.sustained);
  const DriveRange range = PeakRangeOf(in, point.figures);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        PeakTemperatureAt(in, zth, peak, sustained, range, state.range(1), 60).value);
  }
  state.SetLabel(state.range(0) != 0 ? "6 dB overdrive" : "no overdrive");
}
BENCHMARK(BM_OnePointInTime)
    ->Args({0, 20})
    ->Args({0, 1000})
    ->Args({1, 20})
    ->Args({1, 1000})
    ->Unit(benchmark::kMicrosecond);

// One point's analysis on one thread: what a point costs the processors.
void BM_OnePoint(benchmark::State& state) {
  const AnalysisInputs in = Stage(state.range(0) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnalyseStage(in, 5, 40).figures.peak.watts);
  }
  state.SetLabel(state.range(0) != 0 ? "6 dB overdrive" : "no overdrive");
}
BENCHMARK(BM_OnePoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane::bench

BENCHMARK_MAIN();
