#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up on first use, then runs the whole test suite; window
# tests run under a virtual X server when there is no display. Then the unit
# and window tests (the soak among them) run once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer and with leak detection on,
# and each fuzz target reads every seed its reader's writer makes and every
# input that once broke a reader, once each (label fuzz, a few seconds).
#
#   TRENDORA_BUILD_DIR       main build (default: build)
#   TRENDORA_ASAN_BUILD_DIR  sanitizer build (default: build-asan)
#   TRENDORA_SKIP_SANITIZERS=1 runs the main suite only
#   TRENDORA_SANITIZERS_ONLY=1 skips the main suite (the main build is still
#                              made: its resources are used)
#   TRENDORA_SKIP_FUZZ=1       skips the fuzz regression (scripts/fuzz.sh
#                              fuzzes for longer)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${TRENDORA_BUILD_DIR:-$ROOT/build}")"
ASAN_BUILD="$(realpath -m "${TRENDORA_ASAN_BUILD_DIR:-$ROOT/build-asan}")"
TRENDORA_BUILD_DIR="$BUILD" "$ROOT/scripts/setup.sh"

jobs="$(nproc)"
run_ctest() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$1" --output-on-failure -j "$jobs" "${@:2}"
  else
    ctest --test-dir "$1" --output-on-failure -j "$jobs" "${@:2}"
  fi
}
if [ "${TRENDORA_SANITIZERS_ONLY:-0}" != 1 ]; then
  run_ctest "$BUILD" -LE bench
fi
if [ "${TRENDORA_SKIP_SANITIZERS:-0}" = 1 ]; then
  exit 0
fi

# The sanitizer build draws no pictures of its own: its resource folder is a
# copy of the main build's (hard links where the file system allows), so
# that every path the tests see stays inside the sanitizer build.
echo "Building the tests with AddressSanitizer and UndefinedBehaviorSanitizer in $ASAN_BUILD"
cmake -S "$ROOT" -B "$ASAN_BUILD" -DTRENDORA_SANITIZE=ON -DTRENDORA_GENERATE_RESOURCES=OFF >/dev/null
rm -rf "$ASAN_BUILD/Resources"
cp -al "$BUILD/Resources" "$ASAN_BUILD/Resources" 2>/dev/null || cp -a "$BUILD/Resources" "$ASAN_BUILD/Resources"
asan_log="$ASAN_BUILD/sanitizer-build.log"
if ! cmake --build "$ASAN_BUILD" -j "$jobs" >"$asan_log" 2>&1; then
  tail -n 60 "$asan_log"
  echo "The sanitizer build failed; the whole log is $asan_log" >&2
  exit 1
fi

source "$ROOT/Tests/sanitizer/environment.sh" "$ASAN_BUILD"
LD_PRELOAD="$TRENDORA_KEEP_LIBRARIES" run_ctest "$ASAN_BUILD" -L '^(unit|gl)$'

# Each fuzz target reads, once each, the seeds its reader's writer makes and
# every input that once broke a reader (Tests/fuzz/regressions/), built with
# clang: the same inputs on every machine, so a new finding of a longer
# scripts/fuzz.sh run never turns this red until it is kept there.
if [ "${TRENDORA_SKIP_FUZZ:-0}" != 1 ]; then
  FUZZ_BUILD="$(realpath -m "${TRENDORA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}")"
  echo "Building the fuzz targets in $FUZZ_BUILD"
  "$ROOT/scripts/fuzz-build.sh" "$BUILD" "$FUZZ_BUILD"
  run_ctest "$FUZZ_BUILD" -L '^fuzz$'
fi
