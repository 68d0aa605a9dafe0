#!/usr/bin/env bash
# Fails when the engine (Base/) leans on the game: an include of a header of
# Code/ or Assets/ (or any quoted include that is not an engine header), or
# the name of one of the game's picture or sound files. Which engine folder
# may use which is enforced by the build itself (one library per folder).
#
#   scripts/check_layers.sh [source root]
set -euo pipefail
ROOT="$(realpath "${1:-$(dirname "${BASH_SOURCE[0]}")/..}")"
cd "$ROOT"

# Names the engine's own controls are built with (their click and rollover
# sounds, the slide show's arrows, the check box's mark): "file name" pairs.
ALLOWED_NAMES='
Base/Interface/UiButton.cpp menu_item_click1.ogg
Base/Interface/UiCheckBox.cpp menu_item_click1.ogg
Base/Interface/UiCheckBox.cpp check_mark.pcx
Base/Interface/UiCheckBox.h check_mark.pcx
Base/Interface/UiControl.cpp menu_item_rollover.ogg
Base/Interface/UiSlider.cpp menu_item_click1.ogg
Base/Interface/UiTextBox.cpp menu_item_click1.ogg
Base/Interface/UiSlideShow.cpp right_arrow.pcx
Base/Interface/UiSlideShow.cpp right_arrow_lit.pcx
Base/Interface/UiSlideShow.cpp left_arrow.pcx
Base/Interface/UiSlideShow.cpp left_arrow_lit.pcx
Base/Interface/UiSlideShow.cpp escape_button.pcx
Base/Interface/UiSlideShow.cpp escape_button_lit.pcx
'

mapfile -t files < <(find Base -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
if ((${#files[@]} == 0)); then
  echo "check_layers: no engine sources under $ROOT/Base" >&2
  exit 2
fi

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

for file in "${files[@]}"; do
  # Quoted includes must name an engine header by its bare name.
  while IFS=: read -r line header; do
    [ -n "$line" ] || continue
    base="${header##*/}"
    if [ "$base" != "$header" ]; then
      fail "$file:$line: includes \"$header\" by a path; engine headers are included by name"
    elif [ -n "$(find Code Assets -name "$base" -print -quit 2>/dev/null)" ]; then
      fail "$file:$line: includes \"$header\", a header of the game (Code/ or Assets/)"
    elif [ -z "$(find Base -name "$base" -print -quit)" ]; then
      fail "$file:$line: includes \"$header\", which is not an engine header"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
    sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)

  # Picture and sound file names, in code or comments.
  while IFS=: read -r line name; do
    [ -n "$line" ] || continue
    if ! grep -qxF "$file $name" <<<"$ALLOWED_NAMES"; then
      fail "$file:$line: names the game's resource \"$name\""
    fi
  done < <(grep -noiE '[A-Za-z0-9_./-]+\.(png|pcx|bmp|jpe?g|tga|gif|ogg|wav|mp3|flac|midi?|sf2)\b' "$file" || true)
done

if ((failures > 0)); then
  echo "check_layers: $failures problem(s): the engine must not depend on the game" >&2
  exit 1
fi
echo "check_layers: ${#files[@]} engine files, none depends on the game"
