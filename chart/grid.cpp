// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/grid.h"

#include <climits>
#include <cmath>
#include <utility>

#include "canvas/chartcanvas.h"
#include "chart/chartstate.h"
#include "core/designparams.h"
#include "core/numbertext.h"

namespace korvane {

namespace {

constexpr long long kGridStep = 10;
// The grid counts units with an int; it stops where that counter would overflow.
constexpr long long kLastGridValue = INT_MAX - INT_MAX % kGridStep;
// Tick labels of the current axis sit this many pixels above the image's bottom edge.
constexpr int kLabelRise = 13;
constexpr int kLabelIndent = 15;

// The largest multiple of the grid step below the full scale that the counter reaches.
long long LastGridValue(double fullScale) {
  if (!(fullScale > kGridStep)) return 0;
  if (fullScale > kLastGridValue) return kLastGridValue;
  const long long below = static_cast<long long>(std::ceil(fullScale)) - 1;
  return below - below % kGridStep;
}

// The last grid value in [n, last] whose pixels equal those of n. The key is monotone in n, so
// the values sharing it form one run. Drawing only the run's last member gives the same picture:
// it draws the same lines and a label box at least as wide at the same place, over the others.
template <typename Key>
long long LastOfRun(long long n, long long last, Key key) {
  const auto target = key(n);
  if (n == last || key(n + kGridStep) != target) return n;
  long long lo = 1;                           // steps known equal
  long long hi = (last - n) / kGridStep + 1;  // steps known different, or past the end
  while (hi - lo > 1) {
    const long long mid = lo + (hi - lo) / 2;
    (key(n + mid * kGridStep) == target ? lo : hi) = mid;
  }
  return n + lo * kGridStep;
}

// Skips n in favour of the run's last member, unless n's label would show past that one's.
long long DrawnMember(const ChartCanvas& canvas, long long n, long long runLast) {
  if (runLast == n) return n;
  const int width = canvas.TextWidth(FormatInteger(static_cast<int>(n)));
  const int lastWidth = canvas.TextWidth(FormatInteger(static_cast<int>(runLast)));
  return width <= lastWidth ? runLast : n;
}

}  // namespace

void DrawGrid(const TDesignParams& params, ChartCanvas& canvas, ChartState& state) {
  const QSize size = canvas.Size();
  state.rect = {0, 0, size.width(), size.height()};
  const int right = state.rect.right;
  const int bottom = state.rect.bottom;
  canvas.SetBrushColor(colors::kWhite);
  canvas.FillRect(0, 0, right, bottom);
  canvas.SetPenColor(colors::kBlack);

  state.vceFullScale = params.Read(DesignInput::VceFullScale);
  state.icFullScale = params.Read(DesignInput::IcFullScale);
  const ChartState& s = state;

  canvas.MoveTo(0, bottom - s.marginY);
  canvas.LineTo(right, bottom - s.marginY);
  canvas.MoveTo(s.marginX, bottom);
  canvas.LineTo(s.marginX, 0);

  // A mapping that fails does so for any value and before the loop draws anything, so looking
  // ahead along the run raises the same error at the same point of the drawing.
  const long long lastV = LastGridValue(s.vceFullScale);
  for (long long n = kGridStep; n <= lastV; n += kGridStep) {
    const auto columns = [&s](long long m) {
      return std::pair(ScreenX(s, double(m)), ScreenX(s, double(m - 1)));
    };
    n = DrawnMember(canvas, n, LastOfRun(n, lastV, columns));
    const int x = ScreenX(s, double(n));
    canvas.MoveTo(x, ScreenY(s, 0));
    canvas.LineTo(x, ScreenY(s, -1));
    canvas.SetPenColor(colors::kGray);
    canvas.MoveTo(x, ScreenY(s, 0));
    canvas.LineTo(x, ScreenY(s, s.icFullScale));
    canvas.SetPenColor(colors::kBlack);
    canvas.TextOut(ScreenX(s, double(n - 1)), bottom - kLabelRise,
                   FormatInteger(static_cast<int>(n)));
  }

  const long long lastI = LastGridValue(s.icFullScale);
  for (long long n = kGridStep; n <= lastI; n += kGridStep) {
    const auto rows = [&s](long long m) {
      return std::pair(ScreenY(s, double(m)), ScreenY(s, double(m + 1)));
    };
    n = DrawnMember(canvas, n, LastOfRun(n, lastI, rows));
    const int tickLeft = ScreenX(s, -1);
    const int y = ScreenY(s, double(n));
    canvas.MoveTo(tickLeft, y);
    canvas.LineTo(ScreenX(s, 0), y);
    canvas.SetPenColor(colors::kGray);
    canvas.MoveTo(ScreenX(s, 0), y);
    canvas.LineTo(ScreenX(s, s.vceFullScale), y);
    canvas.SetPenColor(colors::kBlack);
    canvas.TextOut(s.marginX - kLabelIndent, ScreenY(s, double(n + 1)),
                   FormatInteger(static_cast<int>(n)));
  }
}

}  // namespace korvane
