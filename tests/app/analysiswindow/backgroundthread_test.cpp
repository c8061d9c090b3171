// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "app/analysiswindow/backgroundthread.h"

namespace korvane {
namespace {

// Jobs run one at a time, in the order given, all on the one thread, which is not the caller's.
TEST(BackgroundThread, RunsItsJobsInOrderOnOneThreadOfItsOwn) {
  std::mutex mutex;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::promise<void> last;
  {
    BackgroundThread worker;
    for (int k = 0; k < 50; ++k) {
      worker.Run([&, k] {
        const std::lock_guard lock(mutex);
        order.push_back(k);
        threads.push_back(std::this_thread::get_id());
        if (k == 49) last.set_value();
      });
    }
    last.get_future().wait();
  }
  ASSERT_EQ(order.size(), 50U);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(order[std::size_t(k)], k);
  for (const std::thread::id id : threads) {
    EXPECT_EQ(id, threads.front());
    EXPECT_NE(id, std::this_thread::get_id());
  }
}

// Its end waits for the job running, whose owner may be freed after it, and drops the rest.
TEST(BackgroundThread, EndsAfterTheJobRunningAndDropsTheRest) {
  std::atomic<bool> finished = false;
  std::atomic<bool> laterRan = false;
  std::promise<void> started;
  {
    BackgroundThread worker;
    worker.Run([&] {
      started.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      finished = true;
    });
    worker.Run([&] { laterRan = true; });
    started.get_future().wait();
  }
  EXPECT_TRUE(finished);
  EXPECT_FALSE(laterRan);
}

// One never given a job starts no thread and ends at once.
TEST(BackgroundThread, WithoutAJobEndsAtOnce) {
  BackgroundThread worker;
}

}  // namespace
}  // namespace korvane
