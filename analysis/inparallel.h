// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>

namespace korvane {

// Calls work(k) for each k below count and returns once all are done: the first on the calling
// thread, the others taken by the threads of a pool kept for the program's life, or by the
// calling thread itself where every one of them is busy. Starting a thread costs some 40 µs, a
// good part of what a load's figures take, so the pool's are started once. Calls may nest (a
// load's curve shares its points among the processors from within the loads' call): a caller
// never waits for work that nobody has started. The first failure, in order of k, is raised again
// after every call has finished, so none is left running on what the caller frees.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace korvane
