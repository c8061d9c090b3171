// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SOA analysis window: one change of an input, recalculated and the window redrawn, against
// the same paths and labels drawn straight with QPainter into an image of the window's size.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <vector>

#include "app/analysiswindow/analysiswindow.h"
#include "app/analysiswindow/plotview.h"
#include "app/windowset.h"
#include "bench/benchsupport.h"
#include "bench/windowsupport.h"
#include "bench/woofer.h"
#include "plot/phasechart.h"
#include "plot/soachart.h"
#include "speaker/loadcurve.h"

namespace korvane::bench {
namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// One chart as the window lays it out, where it sits in the window.
struct PlacedScene {
  QPointF at;
  PlotScene scene;
};

// A text the table shows, in the window's coordinates.
struct PlacedText {
  QRectF box;
  QString text;
};

// What the window shows for one state of the inputs, captured once.
struct Picture {
  std::vector<PlacedScene> charts;
  std::vector<PlacedText> cells;
};

Picture Capture(AnalysisWindow& window) {
  Picture picture;
  for (const char* name : {"SoaChart", "PhaseChart"}) {
    auto* chart = window.findChild<PlotView*>(QString::fromLatin1(name));
    picture.charts.push_back({chart->mapTo(&window, QPointF(0, 0)), chart->Scene()});
  }
  auto* table = window.findChild<QTableWidget*>(QStringLiteral("FiguresTable"));
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      const QRect cell = table->visualItemRect(table->item(row, column));
      picture.cells.push_back({QRectF(cell.translated(table->viewport()->mapTo(&window, QPoint()))),
                               table->item(row, column)->text()});
    }
  }
  return picture;
}

// The floor: every path and label of both charts and every figure of the table, straight onto
// an image of the window's size at its pixel ratio.
void DrawStraight(QImage& image, const Picture& picture, const QFont& font) {
  QPainter painter(&image);
  painter.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), Qt::white);
  for (const PlacedScene& chart : picture.charts) {
    painter.save();
    painter.translate(chart.at);
    for (const PlotStroke& stroke : chart.scene.strokes) {
      painter.setRenderHint(QPainter::Antialiasing, stroke.antialiased);
      if (stroke.clipped) {
        painter.setClipRect(chart.scene.plot);
      } else {
        painter.setClipping(false);
      }
      painter.setPen(stroke.pen);
      painter.setBrush(stroke.brush);
      painter.drawPath(stroke.path);
    }
    painter.setClipping(false);
    painter.setFont(chart.scene.font);
    for (const PlotLabel& label : chart.scene.labels) {
      painter.setPen(label.color);
      painter.drawText(label.box, label.flags, label.text);
    }
    painter.restore();
  }
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (const PlacedText& cell : picture.cells) {
    painter.drawText(cell.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cell.text);
  }
}

// One design and the input whose text each round changes.
struct Case {
  std::array<const char*, 3> loads;            // Ω
  std::array<const char*, 4> secondBreakdown;  // V1, I1, V2, I2
  const char* field;
  std::array<const char*, 2> texts;
  bool inTime = false;  // with a four-element transient thermal impedance and a current limit
  bool curves = false;  // each load a 400-point impedance curve (Woofer, at 1, 2 and 0.5 times)
};

// Sets the text of one of the window's fields, as a design file would.
void SetField(AnalysisWindow& window, const char* name, const QString& text) {
  window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

// Waits for what the window works out in the background, if anything, and lets it take it in.
void Settle(AnalysisWindow& window) {
  while (window.Calculating()) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The window for a case: three loads, a second-breakdown line derated by 0.5 % per °C, log axes,
// the window at its default size; nullptr (and the benchmark skipped) where it is never exposed.
AnalysisWindow* OpenWindow(benchmark::State& state, WindowSet& windows, const Case& c) {
  for (std::size_t k = 0; k < c.loads.size(); ++k) {
    const char* names[] = {"Edit4", "Edit11", "Edit12"};
    windows.form1.findChild<QLineEdit*>(QString::fromLatin1(names[k]))
        ->setText(QString::fromLatin1(c.loads[k]));
  }
  windows.form1.show();
  windows.form1.findChild<QAction*>(QStringLiteral("N3"))->trigger();
  auto* window = windows.form1.findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  if (!window || !Exposed(*window)) {
    state.SkipWithError("the analysis window was never exposed");
    return nullptr;
  }
  // Its own size, as on a screen with room for it: the offscreen screen is smaller.
  window->resize(1000, 760);
  const auto set = [window](const char* name, const QString& text) {
    SetField(*window, name, text);
  };
  const char* sbFields[] = {"SbV1Edit", "SbI1Edit", "SbV2Edit", "SbI2Edit"};
  for (std::size_t k = 0; k < c.secondBreakdown.size(); ++k) {
    set(sbFields[k], QString::fromLatin1(c.secondBreakdown[k]));
  }
  set("SbKEdit", QStringLiteral("0.5"));
  // The worst case the stage model has to search: 6 dB of overdrive, so every drive level up to
  // twice the clipping point, and the default bias (Iq 0.1 A, class AB).
  set("OverdriveEdit", QStringLiteral("6"));
  if (c.inTime) {
    // The junction's temperature in time over every drive level, its frequency sweep and the
    // short circuit; RthJC is the built-in design's 1 °C/W.
    set("ZthFosterEdit", QStringLiteral("0.05:0.0002, 0.15:0.003, 0.3:0.03, 0.5:0.3"));
    set("IlimEdit", QStringLiteral("10"));
    set("TLimitEdit", QStringLiteral("5"));
  }
  window->findChild<QRadioButton*>(QStringLiteral("LogAxes"))->setChecked(true);
  if (c.curves) {
    LoadCurveSources curves;
    for (std::size_t k = 0; k < curves.size(); ++k) {
      const double scale[] = {1, 2, 0.5};
      curves[k] = LoadCurveSource::FromFile(QStringLiteral("woofer.zma"), Woofer(scale[k]));
    }
    window->SetCurves(curves);
    // Their stages worked out once, in the background, as the inputs above were.
  }
  Settle(*window);
  QApplication::processEvents();
  return window;
}

// Each round changes one input between two texts and lets Qt repaint what changed (both charts,
// the table, the field); the floor draws the same two pictures in turn.
void BM_AnalysisWindowAgainstFloor(benchmark::State& state, const Case& c) {
  const CountedErrors errors;
  WindowSet windows;
  AnalysisWindow* window = OpenWindow(state, windows, c);
  if (!window) return;
  std::array<Picture, 2> pictures;
  for (std::size_t k = 0; k < c.texts.size(); ++k) {
    SetField(*window, c.field, QString::fromLatin1(c.texts[k]));
    Settle(*window);
    window->repaint();
    pictures[k] = Capture(*window);
  }
  if (!window->Data() || pictures[0].charts[0].scene.strokes.size() < 10) {
    state.SkipWithError("the window shows no chart");
    return;
  }
  const qreal ratio = window->devicePixelRatioF();
  QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);

  PaintCounter paints;
  window->findChild<PlotView*>(QStringLiteral("SoaChart"))->installEventFilter(&paints);
  std::size_t windowState = 0;
  std::size_t floorState = 0;
  // What the user waits for, to the whole new picture: the loads, a phase sweep, the junction's
  // temperature and a curve's points are worked out on other threads too.
  Clock::duration wall{};
  int background = 0;
  TimeAgainst(
      state,
      [&] {
        const auto start = Clock::now();
        // The change, and the repaint Qt makes of what it changed, now rather than on the next
        // turn of the event loop; where the window works it out in the background, its result
        // taken in as it comes (the window's thread waits without using the processor) and shown.
        SetField(*window, c.field, QString::fromLatin1(c.texts[windowState]));
        QCoreApplication::sendPostedEvents();
        if (window->Calculating()) ++background;
        while (window->Calculating()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
        wall += Clock::now() - start;
        windowState ^= 1;
      },
      [&] {
        DrawStraight(image, pictures[floorState], window->font());
        floorState ^= 1;
      },
      kFloor);
  // The share of the changes worked out in the background.
  state.counters["background"] = benchmark::Counter(background, benchmark::Counter::kAvgIterations);
  // One repaint of the chart in every round, or the round timed no drawing.
  state.counters["chart_paints"] =
      benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
  state.counters["wall_us"] = benchmark::Counter(
      std::chrono::duration<double, std::micro>(wall).count(), benchmark::Counter::kAvgIterations);
  state.counters["width"] = window->width();
  state.counters["height"] = window->height();
}
// 8, 6 and 4 Ω with the second-breakdown line the analysis benchmark uses: every load leaves the
// derated area, so each verdict also searches for the drive level where it first does. N changes
// the phase sweep too (it is worked out again); φ leaves it as it was.
const Case kLeaving{{"8", "6", "4"}, {"20", "5", "60", "0.6"}, "DevicesEdit", {"1", "2"}};
const Case kLeavingPhase{{"8", "6", "4"}, {"20", "5", "60", "0.6"}, "PhaseEdit", {"45", "46"}};
// 8, 12 and 16 Ω under a gentler line: every load inside, no such search.
const Case kInside{{"8", "12", "16"}, {"20", "10", "80", "1.5"}, "DevicesEdit", {"1", "2"}};
const Case kInsidePhase{{"8", "12", "16"}, {"20", "10", "80", "1.5"}, "PhaseEdit", {"45", "46"}};
// The same with the junction's temperature in time: each change works it out for every load.
const Case kInTimePhase{
    {"8", "12", "16"}, {"20", "10", "80", "1.5"}, "PhaseEdit", {"45", "46"}, true};

// Three 400-point curves whose stages are kept: a change of the S/b derating judges every point
// again against its derated line, shown at once.
const Case kCurvesKept{
    {"8", "6", "4"}, {"20", "5", "60", "0.6"}, "SbKEdit", {"0.5", "0.6"}, false, true};

// The two charts' scenes alone, as the window builds them after a change: its data for each of
// the case's two texts in turn, at the charts' sizes and in the window's font.
void BM_AnalysisScenes(benchmark::State& state, const Case& c) {
  const CountedErrors errors;
  WindowSet windows;
  AnalysisWindow* window = OpenWindow(state, windows, c);
  if (!window) return;
  std::array<ChartData, 2> data;
  for (std::size_t k = 0; k < c.texts.size(); ++k) {
    SetField(*window, c.field, QString::fromLatin1(c.texts[k]));
    Settle(*window);
    if (!window->Data()) {
      state.SkipWithError("the window shows no chart");
      return;
    }
    data[k] = *window->Data();
  }
  const QSizeF soaSize(window->findChild<PlotView*>(QStringLiteral("SoaChart"))->size());
  const QSizeF phaseSize(window->findChild<PlotView*>(QStringLiteral("PhaseChart"))->size());
  const QFont font = window->findChild<PlotView*>(QStringLiteral("SoaChart"))->font();
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildSoaScene(data[k], AxisScale::Log, soaSize, font));
    benchmark::DoNotOptimize(BuildPhaseScene(data[k], phaseSize, font));
    k ^= 1;
  }
}
BENCHMARK_CAPTURE(BM_AnalysisScenes, leaving_phase_typed, kLeavingPhase)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnalysisScenes, inside_phase_typed, kInsidePhase)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_AnalysisWindowAgainstFloor, leaving_full, kLeaving)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnalysisWindowAgainstFloor, leaving_phase_typed, kLeavingPhase)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnalysisWindowAgainstFloor, inside_full, kInside)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnalysisWindowAgainstFloor, inside_phase_typed, kInsidePhase)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnalysisWindowAgainstFloor, in_time_phase_typed, kInTimePhase)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnalysisWindowAgainstFloor, curves_kept_sb_k_typed, kCurvesKept)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane::bench
