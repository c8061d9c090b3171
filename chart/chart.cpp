// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart.h"

#include "canvas/chartcanvas.h"
#include "chart/grid.h"
#include "chart/loadlines.h"
#include "chart/pccurves.h"
#include "core/derating.h"
#include "core/designparams.h"

namespace korvane {

Chart::Chart(TDesignParams& params, QSize imageSize, qreal deviceScale)
    : params_(params), imageSize_(imageSize), deviceScale_(deviceScale) {}

// Defined here because the header only forward-declares ChartCanvas, and unique_ptr needs the
// complete type to delete it.
Chart::~Chart() = default;

void Chart::SetMargins(int marginX, int marginY) {
  state_.marginX = marginX;
  state_.marginY = marginY;
}

void Chart::UpdateDeratedPc() {
  // Qualified to reach the free function: the bare name would find this member, which takes no
  // arguments.
  korvane::UpdateDeratedPc(params_);
}

void Chart::SetRecording(bool on) {
  recording_ = on;
  if (!on) log_.clear();
  if (canvas_) canvas_->SetLog(on ? &log_ : nullptr);
}

void Chart::DrawChart() {
  if (!canvas_) {
    canvas_ = std::make_unique<ChartCanvas>(imageSize_, deviceScale_);
    // SetRecording had no canvas to hand the log to if it ran before the first redraw.
    if (recording_) canvas_->SetLog(&log_);
  }
  // Must come first: it fills the whole image white and sets the rectangle and full scales in
  // state_ that the pixel mapping reads.
  DrawGrid(params_, *canvas_, state_);
  DrawPcCurves(params_, *canvas_, state_);
  DrawLoadLines(params_, *canvas_, state_);
}

QImage Chart::Image() const {
  return canvas_ ? canvas_->Image() : QImage();
}

QImage Chart::DeviceImage() const {
  return canvas_ ? canvas_->DeviceImage() : QImage();
}

}  // namespace korvane
