// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis window's maths: one full recalculation as the window does it on every change, and
// its parts. The drawing is the window's and is timed with it.

#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

#include "analysis/analysisinputs.h"
#include "analysis/loadanalysis.h"
#include "analysis/peaksearch.h"
#include "bench/benchsupport.h"
#include "core/calcerror.h"
#include "core/designparams.h"

namespace korvane::bench {
namespace {

constexpr int kSweepPoints = 180;  // about one per pixel of the small chart

// Three loads, a second-breakdown line the trajectories cross (so every verdict searches for
// where it first leaves) and the line derated with the case temperature.
struct Design {
  Design() {
    design.Set(DesignInput::Rl3, QStringLiteral("4"));
    own.Set(AnalysisInput::SbV1, QStringLiteral("20"));
    own.Set(AnalysisInput::SbI1, QStringLiteral("5"));
    own.Set(AnalysisInput::SbV2, QStringLiteral("60"));
    own.Set(AnalysisInput::SbI2, QStringLiteral("0.6"));
    own.Set(AnalysisInput::SbK, QStringLiteral("0.5"));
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

// One half-cycle maximum: a typical one, and one where two zeros of T all but meet.
void BM_HalfCycleMaximum(benchmark::State& state) {
  const HalfCycleShape typical{30, 28, 0.6, 1};
  const HalfCycleShape degenerate{1, 0.7190813368662404L, 0.3, 1};
  const HalfCycleShape& shape = state.range(0) == 0 ? typical : degenerate;
  for (auto _ : state) benchmark::DoNotOptimize(ArgMaxOnHalfCycle(shape));
}
BENCHMARK(BM_HalfCycleMaximum)->Arg(0)->Arg(1);

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  return korvane::bench::RunBenchmarks(argc, argv);
}
