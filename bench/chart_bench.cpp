#include <QGuiApplication>
#include <QLocale>
#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "calcerror.h"
#include "chart.h"
#include "chartstate.h"
#include "designparams.h"
#include "numbertext.h"
#include "real.h"

namespace korvane {
namespace {

// The chart as the main window holds it.
constexpr QSize kImage{305, 265};
constexpr int kMargin = 15;

using Clock = std::chrono::steady_clock;

// One redraw as the window does it: derating first, then the drawing. Returns whether it raised.
bool Redraw(Chart& chart) {
  try {
    chart.UpdateDeratedPc();
    chart.DrawChart();
  } catch (const CalcError&) {
    return true;
  }
  return false;
}

// Nanoseconds of one default redraw, the yardstick for the "x_default" counters: the median of
// a few batches, measured once, so every case is compared against the same figure.
double DefaultRedrawNs() {
  static const double ns = [] {
    TextDesignParams params;
    Chart chart(params, kImage);
    chart.SetMargins(kMargin, kMargin);
    Redraw(chart);  // the first redraw creates the bitmap; the window pays that only once
    constexpr int kBatches = 9;
    constexpr int kPerBatch = 50;
    std::array<double, kBatches> batches{};
    for (double& batch : batches) {
      const auto start = Clock::now();
      for (int i = 0; i < kPerBatch; ++i) Redraw(chart);
      batch = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kPerBatch;
    }
    std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
    return batches[kBatches / 2];
  }();
  return ns;
}

void BM_RedrawDefaults(benchmark::State& state) {
  TextDesignParams params;
  Chart chart(params, kImage);
  chart.SetMargins(kMargin, kMargin);
  Redraw(chart);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Redraw(chart));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawDefaults);

struct WorstCase {
  const char* label;
  std::vector<std::pair<DesignInput, const char*>> inputs;
};

// Inputs that push the grid, the curves or the load lines to their limits.
const std::vector<WorstCase>& WorstCases() {
  static const std::vector<WorstCase> cases{
      {"full scales 1000",
       {{DesignInput::VceFullScale, "1000"}, {DesignInput::IcFullScale, "1000"}}},
      {"full scales 1E308",
       {{DesignInput::VceFullScale, "1E308"}, {DesignInput::IcFullScale, "1E308"}}},
      {"Vceo 1E5, full scales 1E308",
       {{DesignInput::Vceo, "1E5"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
      {"Vceo 1E15, full scales 1E308",
       {{DesignInput::Vceo, "1E15"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
      {"Vceo 1E308, full scales 1E308",
       {{DesignInput::Vceo, "1E308"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
      {"Vcc 1E5, full scales 1E308",
       {{DesignInput::Vcc, "1E5"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
      {"Vcc 1E15, full scales 1E308",
       {{DesignInput::Vcc, "1E15"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
      {"Vcc 1E308, full scales 1E308",
       {{DesignInput::Vcc, "1E308"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
      {"Vceo 1E15, default full scales", {{DesignInput::Vceo, "1E15"}}},
      {"load 1E-300", {{DesignInput::Rl1, "1E-300"}}},
      {"load 1E300", {{DesignInput::Rl1, "1E300"}}},
  };
  return cases;
}

void BM_RedrawWorst(benchmark::State& state) {
  const WorstCase& worst = WorstCases().at(static_cast<std::size_t>(state.range(0)));
  TextDesignParams params;
  for (const auto& [input, text] : worst.inputs) params.Set(input, QString::fromLatin1(text));
  Chart chart(params, kImage);
  chart.SetMargins(kMargin, kMargin);
  const bool raises = Redraw(chart);
  const double baselineNs = DefaultRedrawNs();

  const auto start = Clock::now();
  for (auto _ : state) {
    // A case that raises is timed all the same: the user waits for the error box just as long.
    benchmark::DoNotOptimize(Redraw(chart));
    benchmark::ClobberMemory();
  }
  const double perRedrawNs =
      std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
      static_cast<double>(state.iterations());

  state.SetLabel(worst.label);
  state.counters["raises"] = raises ? 1 : 0;
  state.counters["x_default"] = perRedrawNs / baselineNs;
}

void RegisterWorstCases(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < WorstCases().size(); ++i) b->Arg(static_cast<int64_t>(i));
}
BENCHMARK(BM_RedrawWorst)->Apply(RegisterWorstCases)->Unit(benchmark::kMicrosecond);

// One mouse move over the chart: both read-outs, then the dissipation from their texts as shown.
// The pointer sweeps the image so that no figure repeats from one move to the next.
void BM_CursorReadout(benchmark::State& state) {
  TextDesignParams params;
  Chart chart(params, kImage);
  chart.SetMargins(kMargin, kMargin);
  Redraw(chart);
  const ChartState& chartState = chart.State();
  int x = 0;
  int y = 0;
  for (auto _ : state) {
    const QString voltsText = FormatNumber(CursorVolts(chartState, x));
    const QString amperesText = FormatNumber(CursorAmperes(chartState, y));
    const double volts = ParseNumber(voltsText);
    const double amperes = ParseNumber(amperesText);
    const QString wattsText = FormatNumber((Real(volts) * amperes).ToDouble());
    benchmark::DoNotOptimize(wattsText.constData());
    x = (x + 1) % kImage.width();
    y = (y + 7) % kImage.height();
  }
}
BENCHMARK(BM_CursorReadout);

// Figures the window shows.
constexpr std::array<double, 6> kTypicalValues{
    50,                 // whole volts under a grid line
    13.7931034482759,   // a read-out between grid lines
    59.0909090909091,   // a derated dissipation
    1.5e-7,             // tiny: scientific notation
    1e308,              // huge: scientific notation
    -2.58620689655172,  // left of the axis
};

void BM_FormatNumber(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatNumber(kTypicalValues[i]).constData());
    i = (i + 1) % kTypicalValues.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatNumber);

void BM_ParseNumber(benchmark::State& state) {
  std::vector<QString> texts;
  for (double value : kTypicalValues) texts.push_back(FormatNumber(value));
  texts.push_back(QStringLiteral("  0.3  "));  // blanks around a typed field
  texts.push_back(QStringLiteral("1E15"));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseNumber(texts[i]));
    i = (i + 1) % texts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseNumber);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  // Fonts need a running application; without a display the offscreen platform serves.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Figures are written with the point, whatever the machine's locale.
  QLocale::setDefault(QLocale::c());

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
