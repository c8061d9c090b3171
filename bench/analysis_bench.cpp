// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis window's maths: one full recalculation as the window does it on every change, and
// its parts. The drawing is the window's and is timed with it.

#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

#include "analysis/analysisinputs.h"
#include "analysis/cyclesearch.h"
#include "analysis/junctiontemperature.h"
#include "analysis/loadanalysis.h"
#include "bench/benchsupport.h"
#include "core/calcerror.h"
#include "core/designparams.h"

namespace korvane::bench {
namespace {

constexpr int kSweepPoints = 180;  // about one per pixel of the small chart

// Three loads, a second-breakdown line the trajectories cross (so every verdict searches for
// where it first leaves), the line derated with the case temperature, two devices a half with the
// default bias and emitter resistors, a Vbe spread and 6 dB of overdrive.
struct Design {
  Design() {
    design.Set(DesignInput::Rl3, QStringLiteral("4"));
    own.Set(AnalysisInput::SbV1, QStringLiteral("20"));
    own.Set(AnalysisInput::SbI1, QStringLiteral("5"));
    own.Set(AnalysisInput::SbV2, QStringLiteral("60"));
    own.Set(AnalysisInput::SbI2, QStringLiteral("0.6"));
    own.Set(AnalysisInput::SbK, QStringLiteral("0.5"));
    own.Set(AnalysisInput::Devices, QStringLiteral("2"));
    own.Set(AnalysisInput::DvbeMv, QStringLiteral("10"));
    own.Set(AnalysisInput::OverdriveDb, QStringLiteral("6"));
  }
  TextDesignParams design;
  AnalysisTexts own;
};

void BM_RecalculateThreeLoads(benchmark::State& state) {
  const Design d;
  for (auto _ : state) {
    const AnalysisResult result = Analyse(ReadAnalysisInputs(d.design, d.own));
    benchmark::DoNotOptimize(result.loads[2]->verdict.leaveVp);
  }
}
BENCHMARK(BM_RecalculateThreeLoads)->Unit(benchmark::kMicrosecond);

// The same with a four-element transient thermal impedance and a current limit: the junction
// temperature over the period, every drive level and the frequency sweep (its plot's 73
// frequencies, the command line's 12, the lowest safe frequency), and the short circuit.
void BM_RecalculateThreeLoadsInTime(benchmark::State& state) {
  Design d;
  d.own.Set(AnalysisInput::ZthFoster, QStringLiteral("0.05:0.0002, 0.15:0.003, 0.3:0.03, 0.5:0.3"));
  d.own.Set(AnalysisInput::Ilim, QStringLiteral("15"));
  d.own.Set(AnalysisInput::TLimitMs, QStringLiteral("2"));
  for (auto _ : state) {
    const AnalysisResult result = Analyse(ReadAnalysisInputs(d.design, d.own));
    benchmark::DoNotOptimize(result.loads[2]->thermal->tjPeak);
  }
}
BENCHMARK(BM_RecalculateThreeLoadsInTime)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
// The same without the transient impedance, its CPU time over every thread, to compare with.
BENCHMARK(BM_RecalculateThreeLoads)
    ->Name("BM_RecalculateThreeLoadsProcessTime")
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

// One load's junction temperature alone (4 Ω): the drive levels' cycles, Tj,pk at f refined, the
// sweep and the lowest safe frequency.
void BM_JunctionTemperatureOneLoad(benchmark::State& state) {
  Design d;
  d.own.Set(AnalysisInput::ZthFoster, QStringLiteral("0.05:0.0002, 0.15:0.003, 0.3:0.03, 0.5:0.3"));
  const AnalysisInputs in = ReadAnalysisInputs(d.design, d.own);
  const FosterNetwork zth(in.zthFoster);
  const OutputStage peak(StageFor(in, in.loads[2], in.phaseDeg, Conditions::Peak));
  const OutputStage sustained(StageFor(in, in.loads[2], in.phaseDeg, Conditions::Sustained));
  const DriveRange range{peak.VpMax(), peak.VpMax() * 2};
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnalyseThermal(in, zth, peak, sustained, range, 60, true).tjPeak);
  }
}
BENCHMARK(BM_JunctionTemperatureOneLoad)->Unit(benchmark::kMicrosecond);

// The second chart's curves: Ppk and EPDR over φ for each load.
void BM_PhaseSweepThreeLoads(benchmark::State& state) {
  const Design d;
  const AnalysisInputs in = ReadAnalysisInputs(d.design, d.own);
  for (auto _ : state) {
    for (double load : in.loads) {
      if (load == 0) continue;
      benchmark::DoNotOptimize(SweepPhase(in, load, kSweepPoints).back().epdr);
    }
  }
}
BENCHMARK(BM_PhaseSweepThreeLoads)->Unit(benchmark::kMicrosecond);

// The parts of one load's figures: the stresses over every drive level, one clipped cycle's mean.
void BM_StressesOverDrive(benchmark::State& state) {
  const Design d;
  const AnalysisInputs in = ReadAnalysisInputs(d.design, d.own);
  const OutputStage stage(StageFor(in, in.loads[1], in.phaseDeg, Conditions::Peak));
  const DriveRange range{stage.VpMax(), 2 * stage.VpMax()};
  for (auto _ : state) {
    benchmark::DoNotOptimize(StressesOverDrive(stage, range, in.secondBreakdown).watts.worst.value);
  }
}
BENCHMARK(BM_StressesOverDrive)->Unit(benchmark::kMicrosecond);

void BM_ClippedCycleMean(benchmark::State& state) {
  const Design d;
  const AnalysisInputs in = ReadAnalysisInputs(d.design, d.own);
  const OutputStage stage(StageFor(in, in.loads[1], in.phaseDeg, Conditions::Sustained));
  for (auto _ : state)
    benchmark::DoNotOptimize(MeanWattsAt(stage, 2 * stage.VpMax(), stage.VpMax()));
}
BENCHMARK(BM_ClippedCycleMean)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  return korvane::bench::RunBenchmarks(argc, argv);
}
