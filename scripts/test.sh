#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Korvane with its tests and benchmarks, and runs every test (no display needed). Then
# builds the tests again with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and
# runs them there, leak checks included.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root"/scripts/build.sh
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

asan="$root/build-asan"
[ -f "$asan/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$asan" -G Ninja -DKORVANE_SANITIZE=ON -DKORVANE_BUILD_BENCH=OFF
cmake --build "$asan"
cd "$asan"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
