// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fourteen design inputs as arbitrary texts through the derating, the redraw, the
// information figures and the cursor read-out, each run as its own event would be: nothing
// crashes or hangs, and every failure is one of the four the user may see.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "chart/chart.h"
#include "chart/chartstate.h"
#include "core/calcerror.h"
#include "core/designparams.h"
#include "core/loads.h"
#include "fuzz/fuzzsupport.h"
#include "info/infofigures.h"

namespace korvane::fuzz {
namespace {

// The chart as the main window holds it.
constexpr QSize kImage = kChartImageSize;
constexpr int kMargin = kChartMargin;
// Mouse positions: the corners, the axes and the middle of the image.
constexpr int kColumns[] = {0, kMargin, 152, kImage.width() - 1};
constexpr int kRows[] = {0, 132, kImage.height() - 1 - kMargin, kImage.height() - 1};

// Every message must be one of the arithmetic failures, or the conversion error of a text the
// computation could have read: an input's, or the derated dissipation label's before the first
// derating. Whatever the derating writes into the label must read back.
void CheckMessage(const QString& message, const TDesignParams& params, const QString& step) {
  if (message == kDivideByZeroMessage || message == kInvalidOperationMessage ||
      message == kOverflowMessage) {
    return;
  }
  for (const DesignInputInfo& info : kDesignInputs) {
    if (message == NotANumberMessage(params.Text(info.input))) return;
  }
  if (message == NotANumberMessage(QString::fromLatin1(kDeratedPcPlaceholder))) return;
  Fail("a message the user should never see", message, step);
}

// Whether the information window has a label for the figure: one of the eight kinds, for one of
// the loads, and the output voltage of the largest mean dissipation only once.
bool IsKnownFigure(InfoFigure figure, std::size_t load) {
  switch (figure) {
    case InfoFigure::MeanMaxVrms:
      return load == 0;
    case InfoFigure::PeakLoad:
    case InfoFigure::Peak:
    case InfoFigure::MeanLoad:
    case InfoFigure::MeanMax:
    case InfoFigure::NonClipLoad:
    case InfoFigure::NonClipPower:
    case InfoFigure::NonClipVrms:
      return load < kLoadCount;
  }
  return false;
}

template <typename Step>
void Run(const TDesignParams& params, const char* name, Step step) {
  try {
    step();
  } catch (const CalcError& error) {
    CheckMessage(error.Message(), params, QString::fromLatin1(name));
  }
}

}  // namespace
}  // namespace korvane::fuzz

// A first byte ',' picks the comma number format, anything else the point. The rest is the
// inputs' texts as UTF-8, one per line in the order of kDesignInputs; missing lines keep their
// defaults, lines past the fourteenth are ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  using namespace korvane::fuzz;
  if (size == 0) return 0;
  QLocale::setDefault(data[0] == ',' ? CommaLocale() : PointLocale());
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const QList<QByteArray> lines = rest.split('\n');

  TextDesignParams params;
  for (qsizetype k = 0; k < lines.size() && k < qsizetype(kDesignInputCount); ++k) {
    params.Set(kDesignInputs[static_cast<std::size_t>(k)].input, QString::fromUtf8(lines[k]));
  }

  Chart chart(params, kImage);
  chart.SetMargins(kMargin, kMargin);
  Run(params, "derating", [&] { chart.UpdateDeratedPc(); });
  Run(params, "redraw", [&] { chart.DrawChart(); });
  if (chart.Image().size() != kImage) {
    Fail("the redraw changed the bitmap's size", params.Text(DesignInput::VceFullScale));
  }
  Run(params, "information figures", [&] {
    ComputeInfoFigures(params, [](InfoFigure figure, std::size_t load, const QString& text) {
      if (!IsKnownFigure(figure, load)) Fail("a figure for no label of the window", text);
      if (text.isEmpty()) Fail("an empty figure", text);
    });
  });
  for (const int x : kColumns) {
    Run(params, "cursor volts", [&] { (void)CursorVolts(chart.State(), x); });
  }
  for (const int y : kRows) {
    Run(params, "cursor amperes", [&] { (void)CursorAmperes(chart.State(), y); });
  }
  return 0;
}
