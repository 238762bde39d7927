#!/usr/bin/env bash
# Crash consistency: starts the game headless with --stress-saves (both record files saved on
# every frame), kills it with SIGKILL at a random moment, and checks with tripletile_savecheck
# that every file still reads and holds at least the last save the game reported as finished.
# The picture record "Unlock_Image.csv" (in the data folder itself) is saved every frame too:
# it must always read, keep all its rows, and hold the last finished save or the one after.
# Every 25th round it also damages all three files before the start, to see the backups take over.
# Usage: scripts/crash-test.sh [kills, default 300]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${1:-300}"
"$root/scripts/build.sh" release >/dev/null
game="$root/build/src/app/tripletile"
check="$root/build/tools/savecheck/tripletile_savecheck"
data="$(mktemp -d /tmp/tt-crash-XXXXXX)"
store="$data/com.corvane.tripletile"
log="$data/game.log"
trap 'rm -rf "$data"' EXIT

prev=0; pending=0; failures=0; midsave=0; damaged=0; restored=0; maxcoin=0
prevpic=0; rows=0; hurt=0
for ((i = 1; i <= kills; i++)); do
  if ((i % 25 == 0)) && [ -f "$store/ResourcesSave.dat" ]; then
    size=$(stat -c %s "$store/ResourcesSave.dat")
    truncate -s $((size / 2)) "$store/ResourcesSave.dat"
    printf '{"Levels":[{"l":' > "$store/LevelsProgressData.json"
    if [ -f "$data/Unlock_Image.csv" ]; then
      size=$(stat -c %s "$data/Unlock_Image.csv")
      truncate -s $((size / 2)) "$data/Unlock_Image.csv"
    fi
    hurt=1
    damaged=$((damaged + 1))
    pending=1  # until a start has read the damaged files
    prev=$((prev - 1))  # the backup is one save behind
  fi
  "$game" --headless --stress-saves --data-dir "$data" 2>"$log" >/dev/null &
  pid=$!
  # 20 to 400 ms: start-up, the first saves and long runs of saves all get hit.
  sleep "0.$(printf '%03d' $((20 + RANDOM % 380)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  grep -q 'restored from its backup' "$log" && restored=$((restored + 1))
  last=$(grep -o 'coin=[0-9]*' "$log" | tail -1 | cut -d= -f2 || true)
  [ -n "$last" ] && midsave=$((midsave + 1))
  floor=${last:-$prev}
  ((floor < prev)) && floor=$prev
  if ! out=$("$check" "$store"); then
    echo "round $i: unreadable: $out" >&2
    failures=$((failures + 1))
    continue
  fi
  # Our own writes never leave an unreadable file: only the damage done above may be there.
  if [[ "$out" == *unreadable* ]]; then
    if ((pending == 0)); then
      echo "round $i: a save was left unreadable: $out" >&2
      failures=$((failures + 1))
    fi
  else
    pending=0
  fi
  coin=$(sed -n 's/.*coin=\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$out")
  ((coin < 0)) && coin=0  # no save yet
  # Every finished save must be there; at most the one in progress may be there too.
  if ((coin < floor || coin > floor + 1)); then
    echo "round $i: coin=$coin, expected $floor or $((floor + 1)) ($out)" >&2
    failures=$((failures + 1))
  fi
  prev=$coin

  # The picture record: every row kept, and at most one save ahead of the last finished one
  # (two after a damaged start, whose backup is one save behind).
  unlocked=$(sed -n 's/.*unlocked=\([0-9]*\).*/\1/p' <<<"$out")
  nrows=$(sed -n 's/.*rows=\([0-9]*\).*/\1/p' <<<"$out")
  lastpic=$(grep -o 'pictures=[0-9]*' "$log" | tail -1 | cut -d= -f2 || true)
  expected=${lastpic:-$prevpic}
  slack=$((1 + hurt))
  if ((nrows > 0)); then
    ((rows == 0)) && rows=$nrows
    diff=$((unlocked - expected)); ((diff < 0)) && diff=$((-diff))
    if ((nrows != rows || diff > slack)); then
      echo "round $i: pictures rows=$nrows unlocked=$unlocked, expected $rows rows and $expected" >&2
      failures=$((failures + 1))
    fi
  fi
  prevpic=${unlocked:-0}
  [ -n "$lastpic" ] && hurt=0
  ((coin > maxcoin)) && maxcoin=$coin
done
aside=$(find "$store" -name '*.damaged-*' | wc -l)
echo "crash-test: $kills kills, $midsave while saving, $failures failures;" \
     "$damaged damaged starts, $restored restored from backup, $aside files kept aside;" \
     "final coin=$prev (max $maxcoin); pictures: $rows rows, $prevpic unlocked"
((failures == 0))
