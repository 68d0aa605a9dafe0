#!/usr/bin/env bash
# Runs one fuzz target:
#   run-target.sh <target> <corpus folder> <seconds> [libFuzzer options...]
# With seconds > 0 it fuzzes that long: an empty corpus is first seeded by
# the target itself (the game's writers make the seeds), inputs that once
# broke a reader (regressions/<name>/) are run every time, new inputs go to
# the corpus, a failing one to artifacts/.
# With seconds = 0 it is the test command's regression case: the corpus
# folder is made afresh from the writers' seeds, and each seed and each
# regression input runs exactly once; nothing random, nothing kept.
set -euo pipefail
target="$1" corpus="$2" seconds="$3"
shift 3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
name="$(basename "$corpus")"
# Leaks of the system's libraries are not ours; everything else fails.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=${TRENDORA_FUZZ_SUPPRESSIONS:-$here/../sanitizer/lsan.supp}:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TMPDIR="${TMPDIR:-$( [ -w /dev/shm ] && echo /dev/shm || echo /tmp)}"
# Kept inputs that are not text are stored as hex dumps (<name>.hex) and
# turned back into their bytes next to the corpus before each run.
regressions="$(dirname "$corpus")/$name.regressions"
rm -rf "$regressions"
mkdir -p "$regressions"
for kept in "$here/regressions/$name"/*; do
  [ -f "$kept" ] || continue
  case "$kept" in
    *.hex) perl -ne 's/\s+//g; print pack("H*", $_)' "$kept" >"$regressions/$(basename "${kept%.hex}")" ;;
    *) cp "$kept" "$regressions/" ;;
  esac
done

if [ "$seconds" = 0 ]; then
  rm -rf "$corpus"
  mkdir -p "$corpus"
  TRENDORA_FUZZ_SEEDS="$corpus" "$target" >/dev/null
  mapfile -t inputs < <(find "$corpus" "$regressions" -type f 2>/dev/null | sort)
  echo "$name: ${#inputs[@]} inputs, each run once"
  exec "$target" -timeout=60 -rss_limit_mb=2048 "$@" "${inputs[@]}"
fi

mkdir -p "$corpus"
if [ -z "$(ls -A "$corpus")" ]; then
  TRENDORA_FUZZ_SEEDS="$corpus" "$target" >/dev/null
fi
artifacts="$(dirname "$corpus")/../fuzz-artifacts"
mkdir -p "$artifacts"
inputs=("$corpus")
if [ -d "$regressions" ]; then inputs+=("$regressions"); fi
# Inputs may grow to 64 KiB, or to the largest seed when the game's own files
# are bigger (a high-score table is about 135 KiB): a shorter limit would cut
# every seed and never let a whole file through.
max_len="$(find "${inputs[@]}" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -n 1)"
if [ -z "$max_len" ] || [ "$max_len" -lt 65536 ]; then max_len=65536; fi
exec "$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len="$max_len" \
  -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$@" "${inputs[@]}"
