// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/backgroundthread.h"

#include <utility>

namespace korvane {

// Jobs pass from the calling thread to one worker through a queue guarded by mutex_: Run appends a
// job and wakes the worker, and Serve takes the front one and runs it unlocked.
BackgroundThread::~BackgroundThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wanted_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void BackgroundThread::Run(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
  }
  wanted_.notify_one();
}

void BackgroundThread::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wanted_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Run can queue more and the destructor can set stopping_ while the job runs.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace korvane
