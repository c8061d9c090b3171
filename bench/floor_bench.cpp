// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "bench/benchsupport.h"
#include "canvas/chartcanvas.h"
#include "canvas/colors.h"
#include "canvas/polyline.h"
#include "chart/chart.h"
#include "chart/chartstate.h"
#include "core/designparams.h"
#include "core/loads.h"
#include "core/numbertext.h"
#include "core/real.h"

namespace korvane::bench {
namespace {

constexpr int kGridStep = 10;
constexpr int kLabelRise = 13;    // pixels from the image's bottom edge to a volts label's top
constexpr int kLabelIndent = 15;  // pixels from the vertical axis back to an amperes label

// One drawing call of the picture: a line in its colour, or a label (black on a white box).
struct DrawCall {
  QColor color;
  QLine line;
  QRect box;  // labels only
  QString text;
};

// The default chart as a list of plain drawing calls, in the order the chart draws them. Every
// 0.1 V step of a curve or a load line is one segment, as the stepping gives it, whether or not
// it puts a pixel on the image; runs that draw nothing are not passed over.
class DefaultPicture {
 public:
  DefaultPicture(const TDesignParams& params, const ChartState& state, const QFontMetrics& metrics)
      : state_(state), metrics_(metrics) {
    Grid();
    for (const auto& [pc, color] : {std::pair(params.Read(DesignInput::Pc25), colors::kBlue),
                                    std::pair(params.ReadDeratedPc(), colors::kRed)}) {
      Curve(pc, params.Read(DesignInput::IcMax), params.Read(DesignInput::Vceo), color);
    }
    const double vcc = params.Read(DesignInput::Vcc);
    const double supplyRo = params.Read(DesignInput::SupplyRo);
    const double vsat = params.Read(DesignInput::Vsat);
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      LoadLine(vcc, supplyRo, vsat, params.Read(kLoads[k].input), colors::kLoadColors[k]);
    }
  }

  const std::vector<DrawCall>& Calls() const { return calls_; }

 private:
  int X(double volts) const { return ScreenX(state_, volts); }
  int Y(double amperes) const { return ScreenY(state_, amperes); }

  void Line(const QColor& color, QPoint from, QPoint to) {
    calls_.push_back({color, QLine(from, to), {}, {}});
  }
  void Label(int x, int y, int value) {
    const QString text = FormatInteger(value);
    calls_.push_back({colors::kBlack,
                      {},
                      QRect(x, y, metrics_.horizontalAdvance(text), metrics_.height()),
                      text});
  }

  void Grid() {
    const int right = state_.rect.right;
    const int bottom = state_.rect.bottom;
    Line(colors::kBlack, {0, bottom - state_.marginY}, {right, bottom - state_.marginY});
    Line(colors::kBlack, {state_.marginX, bottom}, {state_.marginX, 0});
    for (int n = kGridStep; n < state_.vceFullScale; n += kGridStep) {
      const int x = X(n);
      Line(colors::kBlack, {x, Y(0)}, {x, Y(-1)});
      Line(colors::kGray, {x, Y(0)}, {x, Y(state_.icFullScale)});
      Label(X(n - 1), bottom - kLabelRise, n);
    }
    for (int n = kGridStep; n < state_.icFullScale; n += kGridStep) {
      const int y = Y(n);
      Line(colors::kBlack, {X(-1), y}, {X(0), y});
      Line(colors::kGray, {X(0), y}, {X(state_.vceFullScale), y});
      Label(state_.marginX - kLabelIndent, Y(n + 1), n);
    }
  }

  void Curve(double pc, double icMax, double vceo, const QColor& color) {
    const auto pointAt = [&](double volts) {
      const double amperes = std::min((Real(pc) / volts).ToDouble(), icMax);
      return QPoint(X(volts), Y(amperes));
    };
    double volts = 1;
    QPoint pen = pointAt(volts);
    QPoint point = pen;
    for (;;) {
      Line(color, pen, point);
      pen = point;
      const double next = StepUp(volts);
      if (next == volts) break;
      volts = next;
      if (!(volts < vceo)) break;
      point = pointAt(volts);
    }
    Line(color, pen, {X(volts), Y(0)});
  }

  void LoadLine(double vcc, double supplyRo, double vsat, double load, const QColor& color) {
    if (load == 0) return;
    const auto pointAt = [&](double volts) -> std::optional<QPoint> {
      const double vce = ((Real(vcc) - volts) - Real(volts) * supplyRo / load).ToDouble();
      if (vce < vsat) return std::nullopt;
      return QPoint(X(vce), Y((Real(volts) / load).ToDouble()));
    };
    std::optional<QPoint> pen;
    for (double volts = 0; volts <= vcc;) {
      const std::optional<QPoint> point = pointAt(volts);
      if (!point) break;
      Line(color, pen.value_or(*point), *point);
      pen = point;
      const double next = StepUp(volts);
      if (next == volts) break;
      volts = next;
    }
  }

  const ChartState& state_;
  const QFontMetrics& metrics_;
  std::vector<DrawCall> calls_;
};

// The calls straight to QPainter: one painter, a one-pixel cosmetic pen with flat caps (which
// leaves out a line's end pixel, as the chart does), labels in opaque mode on the white box.
void PaintCalls(QImage& image, const QFont& font, const std::vector<DrawCall>& calls) {
  QPainter painter(&image);
  painter.fillRect(image.rect(), colors::kWhite);
  painter.setFont(font);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(colors::kWhite);
  QPen pen(colors::kBlack, 1, Qt::SolidLine, Qt::FlatCap);
  pen.setCosmetic(true);
  painter.setPen(pen);
  for (const DrawCall& call : calls) {
    if (call.color != pen.color()) {
      pen.setColor(call.color);
      painter.setPen(pen);
    }
    if (call.text.isEmpty()) {
      painter.drawLine(call.line);
    } else {
      painter.drawText(call.box, Qt::AlignLeft | Qt::AlignTop, call.text);
    }
  }
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) count += ((rowA[x] ^ rowB[x]) & RGB_MASK) != 0 ? 1 : 0;
  }
  return count;
}

enum class FloorKind {
  EveryStep,   // each step of the loops one drawLine
  DrawnLines,  // only the segments that can put a pixel on the image
};

// A full redraw with the defaults, chart reused, against the same picture painted straight with
// QPainter into an image of the same size and format. "differing_px" counts the pixels where the
// two pictures differ: a handful, where QPainter rounds a line's steps its own way.
void BM_RedrawAgainstFloor(benchmark::State& state) {
  const auto kind = static_cast<FloorKind>(state.range(0));
  TextDesignParams params;
  Chart chart(params, kImage);
  chart.SetMargins(kMargin, kMargin);
  if (Redraw(chart)) {
    state.SkipWithError("the default redraw raised");
    return;
  }

  QImage floorImage(kImage, QImage::Format_RGB32);
  const QFont font = ChartFont();
  const QFontMetrics metrics(font, &floorImage);
  std::vector<DrawCall> calls = DefaultPicture(params, chart.State(), metrics).Calls();
  if (kind == FloorKind::DrawnLines) {
    std::erase_if(calls, [](const DrawCall& call) {
      return call.text.isEmpty() && DrawsNothing(call.line.p1(), call.line.p2(), kImage);
    });
  }
  const auto lines = std::count_if(calls.begin(), calls.end(),
                                   [](const DrawCall& call) { return call.text.isEmpty(); });
  PaintCalls(floorImage, font, calls);
  const int differing = DifferingPixels(floorImage, chart.Image());

  TimeAgainst(
      state, [&chart] { benchmark::DoNotOptimize(Redraw(chart)); },
      [&] { PaintCalls(floorImage, font, calls); }, kFloor);

  state.counters["lines"] = double(lines);
  state.counters["labels"] = double(std::ssize(calls) - lines);
  state.counters["differing_px"] = differing;
  state.SetLabel(kind == FloorKind::EveryStep ? "floor: a line per step"
                                              : "floor: only lines that draw");
}
BENCHMARK(BM_RedrawAgainstFloor)
    ->Arg(static_cast<int>(FloorKind::EveryStep))
    ->Arg(static_cast<int>(FloorKind::DrawnLines))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane::bench
