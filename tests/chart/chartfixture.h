// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

#include "canvas/chartcanvas.h"
#include "chart/chartstate.h"
#include "core/calcerror.h"
#include "core/designparams.h"
#include "tests/support/knownerrors.h"

namespace korvane {

// The chart as the main window holds it: default inputs, the 305 by 265 image, margins of 15,
// and the mapping a redraw with the default full scales of 50 leaves.
class ChartFixture : public ::testing::Test {
 protected:
  static constexpr QSize kImage = kChartImageSize;

  ChartFixture() : canvas(kImage) {
    state.rect = {0, 0, kImage.width(), kImage.height()};
    state.marginX = 15;
    state.marginY = 15;
    state.vceFullScale = 50;
    state.icFullScale = 50;
  }

  void Set(DesignInput input, const char* text) { params.Set(input, QString::fromUtf8(text)); }

  QColor At(int x, int y) const { return canvas.Image().pixelColor(x, y); }

  // Runs a drawing step and returns the message it raised, or an empty text.
  static QString ErrorOf(const std::function<void()>& step) { return test::ErrorOf(step); }

  TextDesignParams params;
  ChartCanvas canvas;
  ChartState state;
};

using test::kDivideByZero;
using test::kInvalid;
using test::kOverflow;

inline QString NotANumber(const char* text) {
  return test::NotANumber(QString::fromUtf8(text));
}

}  // namespace korvane
