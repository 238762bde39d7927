#!/usr/bin/env bash
# CPU use of the game in a window showing a still screen: starts it (under Xvfb when there is no
# display), lets it settle, then reads its CPU time from /proc over a sampling window.
# Usage: bench/engine/idle_cpu.sh [seconds=10] [extra game arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="${TT_GAME:-$root/build/src/app/tripletile}"
seconds="${1:-10}"; shift || true
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run=("$game" --data-dir "$work/data" "$@")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '"$@" & echo $! > "'"$work"'/pid"; wait' sh "${run[@]}" \
    >"$work/log" 2>&1 &
else
  "${run[@]}" >"$work/log" 2>&1 &
  echo $! > "$work/pid"
fi
for _ in $(seq 50); do [ -s "$work/pid" ] && break; sleep 0.1; done
pid="$(cat "$work/pid")"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 3  # start-up is not idle
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
kill "$pid"
wait || true
hz=$(getconf CLK_TCK)
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$hz" \
  'BEGIN { printf "idle cpu: %.2f%% of one core over %.1f s\n", 100 * (b - a) / hz / (e - s), e - s }'
