#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Static checks of Korvane's own code: format, clang-tidy, cppcheck. Needs a configured build/
# (scripts/build.sh) for the compile commands; fails on the first kind of finding.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || { echo "Configure first: scripts/build.sh"; exit 2; }

"$(dirname "$0")"/format-check.sh
folders=(core canvas chart info speaker analysis designfile plot output cli app)
mapfile -t units < <(git ls-files "${folders[@]/%//*.cpp}")

echo "clang-tidy: ${#units[@]} files"
# A unity build lists only its batches as compile commands, so clang-tidy reads each file's own
# from build-check/, configured without one. The generated form headers and meta-object code must
# exist before their users are analysed; nothing is compiled.
cmake -S . -B build-check -G Ninja -DKORVANE_UNITY_BUILD=OFF -DKORVANE_BUILD_TESTS=OFF \
  -DKORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build-check --target korvane_widgets_autogen korvane_document_autogen \
  korvane_analysiswindow_autogen korvane_forms_autogen >/dev/null
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p build-check --quiet 2>/dev/null

echo "cppcheck"
cppcheck --quiet --error-exitcode=1 --enable=warning,performance,portability --std=c++20 \
  --library=qt --inline-suppr --suppress=missingIncludeSystem \
  -I . -I build/generated "${folders[@]}"
echo "All checks passed."
