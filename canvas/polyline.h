// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

namespace korvane {

// The curves and load lines advance a running voltage by the double nearest 0.1 V, added to the
// running value each step: it drifts, and the drift decides where a line ends.
double StepUp(double volts);

// A run of steps passed over at once: how many, and the running voltage after them.
struct Skip {
  std::uint64_t steps = 0;
  double volts = 0;
};

// Steps on from `volts` while `holds` is true of each new running voltage, and returns where the
// last such step leaves it, exactly as that many additions of 0.1 V would. `holds` must be true
// of a prefix of the steps only (once false, false for every later step). Within a power-of-two
// range from 0.5 V up, every step adds the same amount, so the run's end is found by bisection
// instead of one step at a time. Stops where adding 0.1 V no longer changes the value. Where the
// caller expects the run to end (`expected` steps on, 0 for no guess), the search starts there: a
// good guess costs two tests of `holds`.
Skip SkipWhile(double volts, const std::function<bool(double)>& holds, std::uint64_t expected = 0);

// True when a line from a to b and on to further points like b draws nothing: the same pixel, or
// both off the image on the same side.
bool DrawsNothing(QPoint a, QPoint b, QSize image);

// The point a line has at a running voltage, or none where the line ends.
using PointAt = std::function<std::optional<QPoint>(double volts)>;

// Passes over the steps after `volts` that have a point and whose point `passes`, as long as
// `within` (the line's own loop condition) holds. A step whose point raises an error ends the
// run, so that the plain stepping reaches it and raises the error exactly there. The run found
// is exact when the test holds for a prefix of the steps only.
Skip SkipPoints(double volts, const std::function<bool(double)>& within, const PointAt& pointAt,
                const std::function<bool(QPoint)>& passes, std::uint64_t expected = 0);

// Passes over the steps after `volts` whose points draw nothing after `from`. The line's points
// must move one way only along each axis for the run to be exactly the one the plain stepping
// would pass through.
Skip SkipQuietRun(double volts, QPoint from, QSize image, const std::function<bool(double)>& within,
                  const PointAt& pointAt, std::uint64_t expected = 0);

// A line whose points move one way only along each axis can draw only where it crosses an edge
// of the image (twice per axis at most) or moves on to a new column or row inside it: at most
// width + height + 2 of its steps may draw. Twice that, with room to spare, bounds a line whose
// points only nearly do so, so that the redraw ends however the line wobbles.
inline std::uint64_t MaxDrawingSteps(QSize image) {
  return 2 * (std::uint64_t(image.width()) + std::uint64_t(image.height()) + 2);
}

// A run of quiet points this long is worth a search for its end; shorter ones are stepped.
inline constexpr int kQuietBeforeSkip = 4;

// Tells when a line whose points move monotonically along an axis has left the image for good:
// every later point, and every segment between them, lies outside on the same side and draws
// nothing. Fed each point in turn; the first one fixes where the line started.
class LineExit final {
 public:
  LineExit(QSize image, bool xMonotone, bool yMonotone)
      : image_(image), xMonotone_(xMonotone), yMonotone_(yMonotone) {}

  bool Gone(QPoint p);

 private:
  QSize image_;
  bool xMonotone_;
  bool yMonotone_;
  std::optional<QPoint> first_;
};

}  // namespace korvane
