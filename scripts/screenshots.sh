#!/bin/sh
# SPDX-License-Identifier: MIT
# Store screenshots of the built game: starts it on a private virtual X
# server, walks it to each screen with real input and keeps each screen as a
# PNG at the game's own 800 x 600 (its pictures are drawn for that size, so
# any larger capture would only be the same pixels scaled up).
#
#   scripts/screenshots.sh BUILD_DIR [OUT_DIR]     (OUT_DIR: BUILD_DIR/Screenshots)
#
# Needs Xvfb, xdotool and ImageMagick's import. The board on the play screen
# is dealt at random, so the pictures differ from run to run.
set -eu

build=${1:?usage: screenshots.sh BUILD_DIR [OUT_DIR]}
build=$(cd "$build" && pwd)
out=${2:-$build/Screenshots}
game=$build/trendora
[ -x "$game" ] || { echo "screenshots.sh: no game at $game" >&2; exit 1; }
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "screenshots.sh: $tool is needed" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/trendora-shots.XXXXXX")
server=
player=
cleanup() {
  [ -n "$player" ] && kill "$player" 2>/dev/null && wait "$player" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A server on a free display number: Xvfb picks it and writes it to the pipe.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
server=$!
read -r number <"$work/displayfd" || { echo "screenshots.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$number
export DISPLAY

log=$work/data/Trendora/trlog.txt
mkdir -p "$work/home" "$work/data"
(cd "$work" && HOME=$work/home XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy exec "$game" --windowed) \
  >"$work/game.txt" 2>&1 &
player=$!

# Waits (up to $2 tenths of a second) for a line in the game's log.
wait_log() {
  tries=0
  until grep -q -- "$1" "$log" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt "${2:-600}" ] || ! kill -0 "$player" 2>/dev/null; then
      echo "screenshots.sh: the game never logged \"$1\"; its log:" >&2
      cat "$log" "$work/game.txt" >&2 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
}

# The number of lines in the log so far, to wait for what comes after.
mark() { wc -l <"$log"; }
wait_log_after() {
  tries=0
  until tail -n +"$(($1 + 1))" "$log" | grep -q -- "$2"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$player" 2>/dev/null; then
      echo "screenshots.sh: the game never logged \"$2\"; its log:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
}

wait_log " : Initialized."
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Trendora Boutique$' 2>/dev/null | tail -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshots.sh: no game window" >&2; exit 1; }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The pointer off every button, so no highlight is in the picture.
park() { xdotool mousemove --window "$window" 799 599; }
# Lets the screen settle (fades and arrivals take under a second), then keeps it.
shoot() {
  park
  sleep "${2:-1.5}"
  import -window "$window" "png:$out/$1.tmp"
  mv "$out/$1.tmp" "$out/$1"
  echo "screenshots.sh: $out/$1"
}

shoot title.png 3
xdotool key --window "$window" space
shoot mainmenu.png

click 255 328  # options
shoot options.png
click 400 462  # close
sleep 1

click 690 364  # high scores
shoot highscores.png
click 400 527  # back to the menu
sleep 1

click 400 311  # new game
sleep 1
click 317 366  # easy
shoot instructions.png
click 470 564  # play
sleep 1.5

# A board in play: each offered item goes onto the next doll that takes it,
# else onto a shelf, the way a new player starts.
drag() {
  from_x=$1 from_y=$2 to_x=$3 to_y=$4
  set -- mousemove --window "$window" "$from_x" "$from_y" sleep 0.03 mousedown 1 sleep 0.03
  for step in 1 2 3 4 5 6 7 8; do
    set -- "$@" mousemove --window "$window" $((from_x + (to_x - from_x) * step / 8)) \
      $((from_y + (to_y - from_y) * step / 8)) sleep 0.02
  done
  xdotool "$@" sleep 0.03 mouseup 1
}
# Drags the offered item to a point; succeeds when the game took it there.
offer_to() {
  before=$(mark)
  drag 231 56 "$1" "$2"
  tries=0
  while [ "$tries" -lt 40 ]; do
    since=$(tail -n +"$((before + 1))" "$log")
    case $since in
      *"Terminating failed drag and drop"*) return 1 ;;
      *"Reset original wardrobe item"*) sleep 0.6; return 0 ;;
    esac
    tries=$((tries + 1))
    sleep 0.1
  done
  return 1
}
shelf=1
for doll in 1 2 3 4 5 6 7 8 9 10 1 2 3 4 5 6; do
  column=$(((doll - 1) % 5))
  row_y=239
  [ "$doll" -gt 5 ] && row_y=460
  if ! offer_to $((240 + 116 * column)) "$row_y" && [ "$shelf" -le 3 ]; then
    offer_to $((329 + 84 * (shelf - 1))) 58 && shelf=$((shelf + 1))
  fi
done
shoot play.png

kill "$player" 2>/dev/null || true
wait "$player" 2>/dev/null || true
player=

# Every screen the metadata lists must have been taken.
list=$build/dist/screenshots.txt
if [ -f "$list" ]; then
  while IFS='|' read -r file _; do
    [ -s "$out/$file" ] || { echo "screenshots.sh: $file is listed but was not taken" >&2; exit 1; }
  done <"$list"
fi
