// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/inparallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

// How often each index was called.
struct Calls {
  explicit Calls(std::size_t count) : each(count) {}
  std::vector<std::atomic<int>> each;
  bool EveryOnce() const {
    for (const auto& n : each) {
      if (n != 1) return false;
    }
    return true;
  }
};

TEST(InParallel, CallsEveryIndexOnceCallAfterCall) {
  // Many calls in a row, as a recalculation makes them: the pool's threads take each call's
  // indices while the last call's may still be leaving the queue.
  for (int round = 0; round < 300; ++round) {
    for (std::size_t count : {0U, 1U, 2U, 3U, 8U}) {
      Calls calls(count);
      InParallel(count, [&](std::size_t k) { ++calls.each[k]; });
      ASSERT_TRUE(calls.EveryOnce()) << "count " << count << ", round " << round;
    }
  }
}

TEST(InParallel, NestedCallsFinish) {
  // Three loads, each sharing its curve's points: more work at once than the pool has threads,
  // so the callers do the points nobody takes.
  std::vector<Calls> inner;
  for (int k = 0; k < 3; ++k) inner.emplace_back(40);
  for (int round = 0; round < 50; ++round) {
    for (Calls& calls : inner) {
      for (auto& n : calls.each) n = 0;
    }
    InParallel(3, [&](std::size_t load) {
      InParallel(40, [&](std::size_t point) { ++inner[load].each[point]; });
    });
    for (const Calls& calls : inner) ASSERT_TRUE(calls.EveryOnce()) << "round " << round;
  }
}

TEST(InParallel, RunsTheIndicesAtOnce) {
  // Index 0 waits for index 1 to have started: done one after the other on the calling thread,
  // it would wait for ever (here until the timeout).
  std::mutex mutex;
  std::condition_variable started;
  bool second = false;
  bool waited = false;
  InParallel(2, [&](std::size_t k) {
    std::unique_lock lock(mutex);
    if (k == 1) {
      second = true;
      started.notify_all();
      return;
    }
    waited = started.wait_for(lock, std::chrono::seconds(30), [&] { return second; });
  });
  EXPECT_TRUE(waited);
}

TEST(InParallel, RaisesTheFirstFailureAfterEveryCallEnded) {
  for (int round = 0; round < 20; ++round) {
    Calls calls(6);
    try {
      InParallel(6, [&](std::size_t k) {
        ++calls.each[k];
        if (k == 4 || k == 2) throw std::runtime_error("index " + std::to_string(k));
      });
      FAIL() << "no failure raised";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "index 2");
    }
    EXPECT_TRUE(calls.EveryOnce());
  }
  // And the pool goes on working.
  Calls after(5);
  InParallel(5, [&](std::size_t k) { ++after.each[k]; });
  EXPECT_TRUE(after.EveryOnce());
}

}  // namespace
}  // namespace korvane
