#!/usr/bin/env bash
# Builds what is missing, then runs every benchmark (the CTest label bench,
# left out of the test command). Each benchmark prints its own rows: what is
# measured, today's figure, the figure now and the goal, all taken in one run
# on this machine. Benchmarks run one at a time so that they do not disturb
# each other.
#
#   TRENDORA_BUILD_DIR  build folder (default: build)
#   extra arguments go to ctest (for instance -R bench_idle)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${TRENDORA_BUILD_DIR:-$ROOT/build}")"
TRENDORA_BUILD_DIR="$BUILD" "$ROOT/scripts/setup.sh" >&2

# The figures are taken on an 800 x 600 screen, the picture's own size: on a
# larger one full screen draws from the double set of pictures and costs more.
run_ctest() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 800x600x24" ctest --test-dir "$BUILD" "$@"
  else
    ctest --test-dir "$BUILD" "$@"
  fi
}
# ctest -V puts "<number>: " before every line a test prints; only those
# lines are kept, without the prefix.
set +e
run_ctest -L '^bench$' -V -j 1 "$@" | sed -n 's/^[0-9][0-9]*: //p' | grep -v '^Test command:\|^Working Directory:\|^Environment variables:\|^ SDL_AUDIODRIVER='
status=${PIPESTATUS[0]}
set -e
exit "$status"
