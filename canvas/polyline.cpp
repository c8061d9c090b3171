// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/polyline.h"

#include <algorithm>
#include <cmath>

#include "core/calcerror.h"
#include "core/real.h"

namespace korvane {

namespace {

// Below this the step depends on the running value's last bit; from here on it is the same
// throughout each power-of-two range.
constexpr double kUniformStepsFrom = 0.5;

// A coordinate that has moved away from where the line started (so its direction is known) and is
// past the edge in that direction.
bool PastEdge(int first, int now, int size) {
  return (now >= size && now > first) || (now < 0 && now < first);
}

}  // namespace

double StepUp(double volts) {
  return (Real(volts) + 0.1).ToDouble();
}

Skip SkipWhile(double volts, const std::function<bool(double)>& holds, std::uint64_t expected) {
  Skip skip{0, volts};
  for (;;) {
    const double next = StepUp(skip.volts);
    if (next == skip.volts) return skip;
    int exponent = 0;
    std::frexp(skip.volts, &exponent);
    const double rangeEnd = std::ldexp(1.0, exponent);  // the next power of two
    if (skip.volts < kUniformStepsFrom || next >= rangeEnd) {
      if (!holds(next)) return skip;
      skip.volts = next;
      ++skip.steps;
      if (expected > 0) --expected;
      continue;
    }
    // volts + j * delta is exact while it stays below rangeEnd.
    const double delta = next - skip.volts;
    auto count = static_cast<std::uint64_t>(std::ceil((rangeEnd - skip.volts) / delta));
    while (count > 0 && skip.volts + double(count) * delta >= rangeEnd) --count;
    const auto at = [&](std::uint64_t j) { return skip.volts + double(j) * delta; };
    // holds(at(good)) is known true, holds(at(bad)) false, or bad is past the range. Gallop out
    // from where the run is expected to end (most runs are short when nothing is expected),
    // then bisect.
    std::uint64_t good = 0;
    std::uint64_t bad = count + 1;
    const std::uint64_t from = std::min(expected, count);
    if (from > 0 && !holds(at(from))) {
      bad = from;
      for (std::uint64_t back = 1; back < from; back *= 2) {
        if (holds(at(from - back))) {
          good = from - back;
          break;
        }
        bad = from - back;
      }
    } else {
      good = from;
      for (std::uint64_t ahead = 1; good < count; ahead *= 2) {
        const std::uint64_t probe = std::min(from + ahead, count);
        if (!holds(at(probe))) {
          bad = probe;
          break;
        }
        good = probe;
      }
    }
    while (bad - good > 1) {
      const std::uint64_t mid = good + (bad - good) / 2;
      (holds(at(mid)) ? good : bad) = mid;
    }
    skip.volts = at(good);
    skip.steps += good;
    if (good < count) return skip;
    // The whole range holds: on into the next one.
    expected = expected > count ? expected - count : 0;
  }
}

bool DrawsNothing(QPoint a, QPoint b, QSize image) {
  return a == b || (a.x() < 0 && b.x() < 0) || (a.y() < 0 && b.y() < 0) ||
         (a.x() >= image.width() && b.x() >= image.width()) ||
         (a.y() >= image.height() && b.y() >= image.height());
}

Skip SkipPoints(double volts, const std::function<bool(double)>& within, const PointAt& pointAt,
                const std::function<bool(QPoint)>& passes, std::uint64_t expected) {
  return SkipWhile(
      volts,
      [&](double v) {
        if (!within(v)) return false;
        try {
          const std::optional<QPoint> point = pointAt(v);
          return point && passes(*point);
        } catch (const CalcError&) {
          return false;
        }
      },
      expected);
}

Skip SkipQuietRun(double volts, QPoint from, QSize image, const std::function<bool(double)>& within,
                  const PointAt& pointAt, std::uint64_t expected) {
  return SkipPoints(
      volts, within, pointAt, [&](QPoint point) { return DrawsNothing(from, point, image); },
      expected);
}

bool LineExit::Gone(QPoint p) {
  if (!first_) first_ = p;
  return (xMonotone_ && PastEdge(first_->x(), p.x(), image_.width())) ||
         (yMonotone_ && PastEdge(first_->y(), p.y(), image_.height()));
}

}  // namespace korvane
