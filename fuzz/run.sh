#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) in build-fuzz/ and runs one of them.
#
#   fuzz/run.sh TARGET SECONDS [libFuzzer options...]
#
# TARGET is fuzz_parse_number, fuzz_format_number, fuzz_engine or fuzz_design_reader. The seeds in fuzz/corpus/TARGET
# are only read; new inputs go to build-fuzz/scratch/TARGET, and crashes, hangs (over 10 s) and
# the log to build-fuzz/artifacts/TARGET. One fuzzing process at a time: the machine is shared.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]}"
seconds="${2:?usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]}"
shift 2
targets=(fuzz_parse_number fuzz_format_number fuzz_engine fuzz_design_reader fuzz_impedance_reader)
[[ " ${targets[*]} " == *" $target "* ]] || { echo "unknown target: $target" >&2; exit 2; }

build="$root/build-fuzz"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKORVANE_BUILD_FUZZ=ON \
    -DKORVANE_BUILD_TESTS=OFF -DKORVANE_BUILD_BENCH=OFF -DKORVANE_SANITIZE=ON
fi
for t in "${targets[@]}"; do cmake --build "$build" --target "$t"; done

scratch="$build/scratch/$target"
artifacts="$build/artifacts/$target"
mkdir -p "$scratch" "$artifacts"
# The number format target reads eight bytes only.
extra=()
[ "$target" != fuzz_format_number ] || extra=(-max_len=8)
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# With -jobs the fuzzing runs in a child process that logs to fuzz-0.log in the current folder;
# libFuzzer prints that log when the child ends.
cd "$artifacts"
exec "$build/fuzz/$target" "$scratch" "$root/fuzz/corpus/$target" -max_total_time="$seconds" \
  -timeout=10 -jobs=1 -workers=1 -print_final_stats=1 -artifact_prefix="$artifacts/" "${extra[@]}" "$@"
