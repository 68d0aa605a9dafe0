#!/usr/bin/env bash
# Configures and builds the fuzz targets with clang:
#   scripts/fuzz-build.sh <main build> <fuzz build>
# The main build's resources are shared (hard links where possible).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$1" FUZZ_BUILD="$2"
clang_c="$(command -v clang-14 || command -v clang)"
clang_cxx="$(command -v clang++-14 || command -v clang++)"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$clang_c" -DCMAKE_CXX_COMPILER="$clang_cxx" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTRENDORA_FUZZ=ON -DTRENDORA_GENERATE_RESOURCES=OFF >/dev/null
# Linked afresh each time: a regenerated resource is a new file the old
# links would not show.
rm -rf "$FUZZ_BUILD/Resources"
cp -al "$BUILD/Resources" "$FUZZ_BUILD/Resources" 2>/dev/null || cp -a "$BUILD/Resources" "$FUZZ_BUILD/Resources"
log="$FUZZ_BUILD/fuzz-build.log"
if ! cmake --build "$FUZZ_BUILD" -j "${TRENDORA_FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzz_targets >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The fuzz build failed; the whole log is $log" >&2
  exit 1
fi
