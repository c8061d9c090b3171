#!/usr/bin/env bash
# Builds Korvane with its tests and benchmarks, and runs every test (no display needed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root"/scripts/build.sh
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
