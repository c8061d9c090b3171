// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <exception>
#include <future>
#include <vector>

namespace korvane {

// Calls work(k) for each k below count, the first on the calling thread and the others each on a
// thread of its own, and returns once all are done. The first failure, in order of k, is raised
// again after every call has finished, so none is left running on what the caller frees.
template <typename Work>
void InParallel(std::size_t count, const Work& work) {
  std::vector<std::future<void>> others;
  others.reserve(count);
  for (std::size_t k = 1; k < count; ++k) {
    others.push_back(std::async(std::launch::async, [&work, k] { work(k); }));
  }
  std::exception_ptr failure;
  if (count > 0) {
    try {
      work(0);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  for (std::future<void>& other : others) {
    try {
      other.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace korvane
