#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds Korvane in build/ (targets given as arguments, all by default).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")"/deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja
if [ $# -gt 0 ]; then
  for target in "$@"; do cmake --build build --target "$target"; done
else
  cmake --build build
fi
