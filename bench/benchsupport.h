// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QSize>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "chart/chart.h"
#include "core/calcerror.h"

namespace korvane::bench {

// The chart as the main window holds it.
inline constexpr QSize kImage = kChartImageSize;
inline constexpr int kMargin = kChartMargin;

using Clock = std::chrono::steady_clock;

// One redraw as the window does it: derating first, then the drawing. Returns whether it raised.
inline bool Redraw(Chart& chart) {
  try {
    chart.UpdateDeratedPc();
    chart.DrawChart();
  } catch (const CalcError&) {
    return true;
  }
  return false;
}

// The calling thread's CPU time. The machine is shared: time spent waiting for a core is not the
// operation's own.
struct ThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static time_point now() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
  }
  static constexpr bool is_steady = true;
};

// What an operation is compared with, and the names of the counters that report it.
struct Yardstick {
  const char* timeCounter;   // the yardstick's time per call, in microseconds
  const char* ratioCounter;  // the operation's time over the yardstick's
};
// The least work that gives the same result.
inline constexpr Yardstick kFloor{"floor_us", "ratio"};
// One redraw of the chart with the defaults.
inline constexpr Yardstick kDefaultRedraw{"default_us", "x_default"};
// The same on a screen of plain density.
inline constexpr Yardstick kPlainRedraw{"plain_us", "x_plain"};

// Times an operation and its yardstick in turns within one benchmark loop, so that both meet the
// same load from whatever else runs on the machine, each in the thread's CPU time. The
// benchmark's time is the operation's (register with UseManualTime). Each goes first in every
// other round, so neither always finds the caches as the other left them.
template <typename Operation, typename Reference>
void TimeAgainst(benchmark::State& state, Operation&& operation, Reference&& reference,
                 const Yardstick& yardstick) {
  const auto timed = [](auto& call) {
    const auto start = ThreadCpuClock::now();
    call();
    return ThreadCpuClock::now() - start;
  };
  ThreadCpuClock::duration operationTotal{};
  ThreadCpuClock::duration referenceTotal{};
  bool referenceFirst = false;
  for (auto _ : state) {
    ThreadCpuClock::duration operationTime{};
    if (referenceFirst) {
      referenceTotal += timed(reference);
      operationTime = timed(operation);
    } else {
      operationTime = timed(operation);
      referenceTotal += timed(reference);
    }
    referenceFirst = !referenceFirst;
    operationTotal += operationTime;
    state.SetIterationTime(std::chrono::duration<double>(operationTime).count());
  }
  if (referenceTotal.count() == 0) return;
  state.counters[yardstick.timeCounter] =
      benchmark::Counter(std::chrono::duration<double, std::micro>(referenceTotal).count(),
                         benchmark::Counter::kAvgIterations);
  state.counters[yardstick.ratioCounter] =
      double(operationTotal.count()) / double(referenceTotal.count());
}

// Runs the benchmarks named on the command line (all by default), figures written with the point
// whatever the machine's locale.
inline int RunBenchmarks(int& argc, char** argv) {
  QLocale::setDefault(QLocale::c());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace korvane::bench
