// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

#include <memory>

#include "canvas/canvaslog.h"
#include "chart/chartstate.h"

namespace korvane {

class ChartCanvas;
class TDesignParams;

// The chart of the main window: its bitmap, created at the first redraw, and the state the last
// redraw left. Each step reads its inputs when it needs them and raises CalcError at the first
// failure, leaving drawn what it drew.
class Chart final {
 public:
  // deviceScale: how much denser the screen's pixels are than the bitmap's (see ChartCanvas).
  Chart(TDesignParams& params, QSize imageSize, qreal deviceScale = 1);
  ~Chart();
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  // The axes' distances from the left and bottom edges, set once when the window is shown.
  void SetMargins(int marginX, int marginY);

  // The derated dissipation, written as the label's text. Not part of a redraw.
  void UpdateDeratedPc();

  // The redraw: grid, dissipation curves, load lines.
  void DrawChart();

  // Keeps the drawing operations behind the bitmap, for writing the chart as vectors; set before
  // the first redraw. Off unless asked for: a redraw then costs nothing more.
  void SetRecording(bool on);
  const CanvasLog& Operations() const { return log_; }

  const ChartState& State() const { return state_; }
  bool HasImage() const { return canvas_ != nullptr; }
  // The bitmap as drawn so far; a null image before the first redraw.
  QImage Image() const;
  // The same at the screen's resolution.
  QImage DeviceImage() const;

 private:
  TDesignParams& params_;
  QSize imageSize_;
  qreal deviceScale_;
  std::unique_ptr<ChartCanvas> canvas_;
  ChartState state_;
  bool recording_ = false;
  CanvasLog log_;
};

}  // namespace korvane
