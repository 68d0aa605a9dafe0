#!/usr/bin/env bash
# Sets everything up on first use, then runs the whole test suite; window
# tests run under a virtual X server when there is no display. Then the unit
# and window tests (the soak among them) run once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer and with leak detection on.
#
#   TRENDORA_BUILD_DIR       main build (default: build)
#   TRENDORA_ASAN_BUILD_DIR  sanitizer build (default: build-asan)
#   TRENDORA_SKIP_SANITIZERS=1 runs the main suite only
#   TRENDORA_SANITIZERS_ONLY=1 skips the main suite (the main build is still
#                              made: its resources are used)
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

# Leaks of the system's own libraries (the OpenGL driver, SDL, fontconfig,
# D-Bus) are suppressed; everything else fails the test. Libraries stay
# loaded to the end so that a leak report can name them.
keep_libraries="$ASAN_BUILD/keep-libraries.so"
cc -shared -fPIC -O1 -o "$keep_libraries" "$ROOT/Tests/sanitizer/keep_libraries.c"
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$ROOT/Tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# LeakSanitizer's own tracer now and then crashes while it stops the driver's
# worker threads at exit ("Tracer caught signal 11"), after the test passed;
# such a case gets one more run. A real leak or error fails both runs.
LD_PRELOAD="$keep_libraries" run_ctest "$ASAN_BUILD" -L '^(unit|gl)$' --repeat until-pass:2
