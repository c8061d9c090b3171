// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/inparallel.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace korvane {

namespace {

// One call's work: its indices are claimed one at a time by whoever is free. Everything but
// `work` and `count` is guarded by the pool's mutex.
struct Batch {
  const std::function<void(std::size_t)>* work = nullptr;
  std::size_t count = 0;
  std::size_t next = 1;  // the next index nobody has claimed; 0 is the caller's
  std::size_t unfinished = 0;
  std::size_t failedAt = std::numeric_limits<std::size_t>::max();
  std::exception_ptr failure;  // the one of the lowest index
  std::condition_variable done;
};

class Pool {
 public:
  // As many threads as processors, and at least two: three loads take three threads at once,
  // as they did on threads of their own.
  Pool() {
    const unsigned threads = std::max(2U, std::thread::hardware_concurrency());
    for (unsigned k = 0; k < threads; ++k) threads_.emplace_back([this] { Serve(); });
  }
  ~Pool() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wanted_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  void Run(Batch& batch) {
    std::unique_lock lock(mutex_);
    batch.unfinished = batch.count;
    queue_.push_back(&batch);
    wanted_.notify_all();
    lock.unlock();
    std::exception_ptr failure = Call(batch, 0);
    lock.lock();
    Finish(batch, 0, std::move(failure));
    // What nobody has taken yet the caller does itself: it never waits for work not started.
    while (batch.next < batch.count) {
      const std::size_t k = Claim(batch);
      lock.unlock();
      failure = Call(batch, k);
      lock.lock();
      Finish(batch, k, std::move(failure));
    }
    batch.done.wait(lock, [&] { return batch.unfinished == 0; });
  }

 private:
  // Takes the batch's next index; the batch leaves the queue with its last one. Under the lock.
  std::size_t Claim(Batch& batch) {
    const std::size_t k = batch.next++;
    if (batch.next == batch.count) std::erase(queue_, &batch);
    return k;
  }

  // Without the lock: the work's own time. Returns its failure, if it failed.
  static std::exception_ptr Call(const Batch& batch, std::size_t k) {
    try {
      (*batch.work)(k);
    } catch (...) {
      return std::current_exception();
    }
    return nullptr;
  }

  // Records index k's end. Under the lock; once unfinished reaches 0 and the lock is let go the
  // caller may return and free the batch, so it is not touched after.
  static void Finish(Batch& batch, std::size_t k, std::exception_ptr failure) {
    if (failure && k < batch.failedAt) {
      batch.failedAt = k;
      batch.failure = std::move(failure);
    }
    if (--batch.unfinished == 0) batch.done.notify_all();
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wanted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      Batch& batch = *queue_.front();
      const std::size_t k = Claim(batch);
      lock.unlock();
      std::exception_ptr failure = Call(batch, k);
      lock.lock();
      Finish(batch, k, std::move(failure));
    }
  }

  std::mutex mutex_;
  std::condition_variable wanted_;  // a batch has work nobody has claimed, or the pool stops
  std::deque<Batch*> queue_;        // batches with unclaimed indices, oldest first
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (count == 0) return;
  if (count == 1) {
    work(0);
    return;
  }
  // Started at the first call that shares its work, stopped when the program ends.
  static Pool pool;
  Batch batch;
  batch.work = &work;
  batch.count = count;
  pool.Run(batch);
  if (batch.failure) std::rethrow_exception(batch.failure);
}

}  // namespace korvane
