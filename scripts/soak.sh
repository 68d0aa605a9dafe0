#!/usr/bin/env bash
# The long soak: the bot plays whole games on every skill, built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and checks the board after
# every move. Not part of the test command (it takes a while):
#   scripts/soak.sh [games, default 1002: a third per skill]
#   TRENDORA_ASAN_BUILD_DIR  sanitizer build (default: build-asan)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${TRENDORA_BUILD_DIR:-$ROOT/build}")"
ASAN_BUILD="$(realpath -m "${TRENDORA_ASAN_BUILD_DIR:-$ROOT/build-asan}")"
games="${1:-1002}"
per_skill=$(((games + 2) / 3))

if [ ! -d "$BUILD/Resources/Textures" ]; then TRENDORA_BUILD_DIR="$BUILD" "$ROOT/scripts/setup.sh"; fi
cmake -S "$ROOT" -B "$ASAN_BUILD" -DTRENDORA_SANITIZE=ON -DTRENDORA_GENERATE_RESOURCES=OFF >/dev/null
# Linked afresh each time: a regenerated resource is a new file the old
# links would not show.
rm -rf "$ASAN_BUILD/Resources"
cp -al "$BUILD/Resources" "$ASAN_BUILD/Resources" 2>/dev/null || cp -a "$BUILD/Resources" "$ASAN_BUILD/Resources"
cmake --build "$ASAN_BUILD" -j "$(nproc)" --target gl_soak >"$ASAN_BUILD/soak-build.log" 2>&1 ||
  { tail -n 40 "$ASAN_BUILD/soak-build.log"; exit 1; }

source "$ROOT/Tests/sanitizer/environment.sh" "$ASAN_BUILD"
echo "Soak: $per_skill games per skill with the sanitizers on"
run=(env TRENDORA_SOAK_GAMES="$per_skill" SDL_AUDIODRIVER=dummy LD_PRELOAD="$TRENDORA_KEEP_LIBRARIES"
  "$ASAN_BUILD/gl_soak" --gtest_filter='Soak.*')
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
