#!/usr/bin/env bash
# Sets everything up on first use, then runs the whole test suite; window
# tests run under a virtual X server when there is no display.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TRENDORA_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/setup.sh"

jobs="$(nproc)"
run_ctest() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$1" --output-on-failure -j "$jobs" "${@:2}"
  else
    ctest --test-dir "$1" --output-on-failure -j "$jobs" "${@:2}"
  fi
}
run_ctest "$BUILD" -LE bench
