#!/usr/bin/env bash
# Resizes the game's real window in the middle of a level under Xvfb, as a player dragging the
# window's edge would (xdotool), and takes a picture of the window before and after each size:
# the board and the tray should refit at once. The level is the `--show tray` one (six tiles in
# the tray, its frame red). Writes DIR/resize-0-540x960.png, DIR/resize-1-<size>.png, ... and
# the game's log; fails when the window does not take a size or the game logs an error.
# Usage: scripts/resize-check.sh [DIR] [--sizes "1280x720 360x640 1200x1600 1080x2340 540x960"]
# Needs xvfb-run, xdotool and ImageMagick's import (scripts/packages.txt).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="" sizes="1280x720 360x640 1200x1600 1080x2340 540x960" inner=0
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes="$2"; shift ;;
    --inner) inner=1 ;;
    -h|--help) sed -n 2,8p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "resize-check: unknown option $1" >&2; exit 2 ;;
    *) dir="$1" ;;
  esac
  shift
done
dir="${dir:-/tmp/tripletile-resize}"
game="$root/build/src/app/tripletile"

if [ "$inner" = 0 ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "resize-check: $tool is missing (scripts/packages.txt)" >&2; exit 2; }
  done
  [ -x "$game" ] || "$root/scripts/build.sh" release
  mkdir -p "$dir"
  rm -f "$dir"/resize-*.png
  # A screen larger than every size, so the window is never cut by it.
  exec xvfb-run -a -s "-screen 0 2600x2600x24" "$0" --inner --sizes "$sizes" "$dir"
fi

data="$(mktemp -d)"
log="$dir/game.log"
# A returning player's folder: no language picker, no tutorial over the level.
"$game" --headless --autoplay 1 --data-dir "$data" >/dev/null 2>&1 || true
"$game" --window 540x960 --data-dir "$data" --show tray --frames 1000000 >"$log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$data"; }
trap stop EXIT

wid=""
for _ in $(seq 100); do
  wid="$(xdotool search --name '^Triple Tile$' 2>/dev/null | head -1 || true)"
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "resize-check: the game's window did not appear (log: $log)"; exit 1; }
for _ in $(seq 300); do
  grep -q 'Showcase: tray at frame' "$log" && break
  sleep 0.1
done
grep -q 'Showcase: tray at frame' "$log" || { echo "resize-check: the level did not come up (log: $log)"; exit 1; }
sleep 0.5

fail=0
shot() {
  import -window "$wid" "$dir/resize-$1.png"
  echo "resize-check: $dir/resize-$1.png"
}
shot 0-540x960
n=1
for size in $sizes; do
  w="${size%x*}" h="${size#*x}"
  # From the screen's corner, so a tall size is not cut by the screen's edge.
  xdotool windowmove "$wid" 0 0
  xdotool windowsize "$wid" "$w" "$h"
  sleep 1.0
  got="$(xdotool getwindowgeometry "$wid" | awk '/Geometry:/ {print $2}')"
  [ "$got" = "$size" ] || { echo "resize-check: asked for $size, the window is $got"; fail=1; }
  shot "$n-$size"
  n=$((n + 1))
done
if grep -q '^\[error\]' "$log"; then
  echo "resize-check: the game logged errors:"; grep '^\[error\]' "$log" | sort | uniq -c | head
  fail=1
fi
[ "$fail" = 0 ] && echo "resize-check: passed (look at the pictures)" || echo "resize-check: FAILED"
exit "$fail"
