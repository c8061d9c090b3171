// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

#include "app/desktop/uifont.h"
#include "bench/benchsupport.h"
#include "chart/chart.h"
#include "chart/chartstate.h"
#include "core/designparams.h"
#include "core/numbertext.h"
#include "core/real.h"

namespace korvane::bench {
namespace {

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

// The default redraw on a dense screen (ratio in hundredths) against the same on a plain one, in
// turns ("x_plain"), each with the images handed to the window as it shows them.
void BM_RedrawDense(benchmark::State& state) {
  const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
  TextDesignParams params;
  Chart plain(params, kImage);
  Chart dense(params, kImage, ratio);
  for (Chart* chart : {&plain, &dense}) {
    chart->SetMargins(kMargin, kMargin);
    Redraw(*chart);
  }
  const auto shown = [](Chart& chart) {
    Redraw(chart);
    benchmark::DoNotOptimize(chart.Image().constBits());
    benchmark::DoNotOptimize(chart.DeviceImage().constBits());
  };
  TimeAgainst(
      state, [&] { shown(dense); }, [&] { shown(plain); }, kPlainRedraw);
}
BENCHMARK(BM_RedrawDense)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
      // Load and supply impedance of opposite signs: the two terms of Vce pull apart.
      {"Vcc 1E15, supply impedance -1",
       {{DesignInput::Vcc, "1E15"}, {DesignInput::SupplyRo, "-1"}}},
      {"load -8", {{DesignInput::Rl1, "-8"}}},
      // Nearly upright and upright 8 Ω lines: Vce all but stands still, or stands still (up the
      // chart from 900 V).
      {"Vcc 1E15, supply impedance -7.9999999",
       {{DesignInput::Vcc, "1E15"}, {DesignInput::SupplyRo, "-7.9999999"}}},
      {"Vcc 1E15, supply impedance -8",
       {{DesignInput::Vcc, "1E15"}, {DesignInput::SupplyRo, "-8"}}},
      {"Vcc 900, supply impedance -8, voltage full scale 1000",
       {{DesignInput::Vcc, "900"},
        {DesignInput::SupplyRo, "-8"},
        {DesignInput::VceFullScale, "1000"}}},
      // Inside the image for all of its 900 V: 9000 steps, a few to each pixel.
      {"Vcc 900, supply impedance -7.9, full scales 1000",
       {{DesignInput::Vcc, "900"},
        {DesignInput::SupplyRo, "-7.9"},
        {DesignInput::VceFullScale, "1000"},
        {DesignInput::IcFullScale, "1000"}}},
      // Lines that never leave the image.
      {"Vcc 1E15, supply impedance -1, full scales 1E308",
       {{DesignInput::Vcc, "1E15"},
        {DesignInput::SupplyRo, "-1"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
      {"load -8, Vcc 1E15, full scales 1E308",
       {{DesignInput::Rl1, "-8"},
        {DesignInput::Vcc, "1E15"},
        {DesignInput::VceFullScale, "1E308"},
        {DesignInput::IcFullScale, "1E308"}}},
  };
  return cases;
}

// Each case against the default redraw, in turns ("x_default").
void BM_RedrawWorst(benchmark::State& state) {
  const WorstCase& worst = WorstCases().at(static_cast<std::size_t>(state.range(0)));
  TextDesignParams params;
  for (const auto& [input, text] : worst.inputs) params.Set(input, QString::fromLatin1(text));
  Chart chart(params, kImage);
  chart.SetMargins(kMargin, kMargin);
  const bool raises = Redraw(chart);
  TextDesignParams defaults;
  Chart defaultChart(defaults, kImage);
  defaultChart.SetMargins(kMargin, kMargin);
  Redraw(defaultChart);

  // A case that raises is timed all the same: the user waits for the error box just as long.
  TimeAgainst(
      state, [&chart] { benchmark::DoNotOptimize(Redraw(chart)); },
      [&defaultChart] { benchmark::DoNotOptimize(Redraw(defaultChart)); }, kDefaultRedraw);
  state.SetLabel(worst.label);
  state.counters["raises"] = raises ? 1 : 0;
}

void RegisterWorstCases(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < WorstCases().size(); ++i) b->Arg(static_cast<int64_t>(i));
}
BENCHMARK(BM_RedrawWorst)
    ->Apply(RegisterWorstCases)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
}  // namespace korvane::bench

int main(int argc, char** argv) {
  // Fonts and windows need a running application; without a display the offscreen platform
  // serves. The windows get the program's own look.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvane::SetUpLook();
  return korvane::bench::RunBenchmarks(argc, argv);
}
