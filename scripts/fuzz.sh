#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in their own folder and runs each of them on
# its corpus, a few at a time:
#   scripts/fuzz.sh [seconds per target, default 60]
#   TRENDORA_FUZZ_BUILD_DIR  (default: build-fuzz)
#   TRENDORA_FUZZ_JOBS       targets run at once (default: 4)
#   TRENDORA_FUZZ_TARGETS    a regular expression of target names (default: all)
# The corpora grow in <build>/fuzz-corpus/<target>; a failing input is kept
# in <build>/fuzz-artifacts/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${TRENDORA_BUILD_DIR:-$ROOT/build}")"
FUZZ_BUILD="$(realpath -m "${TRENDORA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}")"
seconds="${1:-60}"
# The targets that read with the game's window need a display.
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"; fi
jobs="${TRENDORA_FUZZ_JOBS:-4}"

# The pictures and sounds come from the main build.
if [ ! -d "$BUILD/Resources/Textures" ]; then TRENDORA_BUILD_DIR="$BUILD" "$ROOT/scripts/setup.sh"; fi
"$ROOT/scripts/fuzz-build.sh" "$BUILD" "$FUZZ_BUILD"

mapfile -t targets < <(find "$FUZZ_BUILD/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f\n' |
  sort | grep -E "${TRENDORA_FUZZ_TARGETS:-.}")
run_one() {
  local target="$1" name="${1#fuzz_}"
  "$ROOT/Tests/fuzz/run-target.sh" "$FUZZ_BUILD/fuzz/$target" "$FUZZ_BUILD/fuzz-corpus/$name" "$seconds" \
    >"$FUZZ_BUILD/fuzz-$name.log" 2>&1 && status=passed || status=FAILED
  echo "$target: $status, $(grep -ao 'stat::number_of_executed_units: [0-9]*' "$FUZZ_BUILD/fuzz-$name.log" |
    awk '{print $2}') executions (log: $FUZZ_BUILD/fuzz-$name.log)"
  [ "$status" = passed ]
}
export -f run_one
export ROOT FUZZ_BUILD seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
