// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/polyline.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Jumping along the running voltage must land exactly where adding 0.1 V step after step does,
// across power-of-two boundaries and in the ranges where the step's size changes.
TEST(SkipWhile, LandsWhereStepByStepAdditionLands) {
  for (const double start : {0.0, 0.3, 1.0, 7.95, 255.9, 511.7, 1023.95, 123456.7, 4.5e6}) {
    for (const double span : {0.05, 0.35, 1.0, 100.0, 3000.0}) {
      const double limit = start + span;
      double volts = start;
      std::uint64_t steps = 0;
      for (double next = StepUp(volts); next < limit; next = StepUp(volts)) {
        volts = next;
        ++steps;
      }
      // Whatever the guess at the run's length: none, right, a step off either way, far off.
      for (const std::uint64_t expected :
           {std::uint64_t{0}, steps, steps + 1, steps - 1, steps / 2, 3 * steps + 7}) {
        const Skip skip = SkipWhile(
            start, [limit](double v) { return v < limit; }, expected);
        EXPECT_EQ(skip.volts, volts) << start << " + " << span << " guessed " << expected;
        EXPECT_EQ(skip.steps, steps) << start << " + " << span << " guessed " << expected;
      }
    }
  }
}

TEST(SkipWhile, StopsWhereTheRunningValueStandsStill) {
  const Skip skip = SkipWhile(1e15, [](double) { return true; });
  EXPECT_EQ(StepUp(skip.volts), skip.volts);
  EXPECT_GT(skip.steps, 0u);
}

TEST(DrawsNothing, SamePixelOrOneSideOfTheImage) {
  const QSize image(305, 265);
  EXPECT_TRUE(DrawsNothing({10, 10}, {10, 10}, image));
  EXPECT_FALSE(DrawsNothing({10, 10}, {11, 10}, image));
  EXPECT_TRUE(DrawsNothing({-5, 10}, {-1, 300}, image));    // both left
  EXPECT_TRUE(DrawsNothing({400, -2}, {10, -9}, image));    // both above
  EXPECT_FALSE(DrawsNothing({-5, -5}, {400, 300}, image));  // across the image
  EXPECT_TRUE(DrawsNothing({305, 0}, {999, 264}, image));   // the right edge is outside
}

}  // namespace
}  // namespace korvane
