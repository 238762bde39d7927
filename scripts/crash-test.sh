#!/usr/bin/env bash
# Crash consistency: starts the game headless with --stress-saves (the player record, the level
# progress and the preferences saved on every frame, each holding the same count), kills it
# with SIGKILL at a random moment, and checks with tripletile_savecheck that every file still
# reads and holds exactly the last round of saves the game reported as finished, or the one
# after it when the kill landed inside a round of writes. The picture record "Unlock_Image.csv"
# (in the data folder itself) is saved every frame too: it must always read, keep all its rows,
# and hold the last finished save or the one after. Every 25th round it also damages the files
# before the start, to see the backups take over.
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

failures=0; midsave=0; damaged=0; restored=0; maxcoin=0; pending=0
prevpic=0; rows=0; hurt=0
declare -A prev=([coin]=0 [stress]=0 [count]=0) bak=([coin]=0 [stress]=0 [count]=0)

# value_ok name value last saving: the file's count against what the game reported. A finished
# round of saves (last) is in every file; a round a kill interrupted (saving, 0 when none was)
# may be in any of them; with neither, the file holds what it held (or, after the damage, what
# its backup held).
value_ok() {
  local name=$1 v=$2 last=$3 saving=$4
  local floor=${last:-${prev[$name]}}
  if ((pending == 0 && ${last:-0} > 0 && last <= prev[$name])); then
    echo "round $i: $name went back from ${prev[$name]} to $last ($out)" >&2
    return 1
  fi
  ((v == floor)) && return 0
  ((saving > 0 && v == saving)) && return 0
  echo "round $i: $name=$v, expected $floor${saving:+ or $saving} ($out)" >&2
  return 1
}

for ((i = 1; i <= kills; i++)); do
  if ((i % 25 == 0)) && [ -f "$store/ResourcesSave.dat" ]; then
    size=$(stat -c %s "$store/ResourcesSave.dat")
    truncate -s $((size / 2)) "$store/ResourcesSave.dat"
    printf '{"Levels":[{"l":' > "$store/LevelsProgressData.json"
    printf '{"ints": {"StressCo' > "$data/prefs.json"
    if [ -f "$data/Unlock_Image.csv" ]; then
      size=$(stat -c %s "$data/Unlock_Image.csv")
      truncate -s $((size / 2)) "$data/Unlock_Image.csv"
    fi
    hurt=1
    damaged=$((damaged + 1))
    pending=1  # until a start has read the damaged files
    # A damaged file falls back to its backup: the save before the last one of that file.
    for k in coin stress count; do prev[$k]=${bak[$k]}; done
  fi
  "$game" --headless --stress-saves --data-dir "$data" 2>"$log" >/dev/null &
  pid=$!
  # 20 to 400 ms: start-up, the first saves and long runs of saves all get hit.
  sleep "0.$(printf '%03d' $((20 + RANDOM % 380)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  grep -q 'restored from its backup' "$log" && restored=$((restored + 1))
  last=$(grep -o 'stress: saved coin=[0-9]*' "$log" | tail -1 | cut -d= -f2 || true)
  saving=0
  # Mid-save only when the kill came after a round of writes began and before it finished.
  final=$(grep '^stress: sav' "$log" | tail -1 || true)
  if [[ "$final" == "stress: saving coin="* ]]; then
    saving=${final#stress: saving coin=}
    midsave=$((midsave + 1))
  fi
  if ! out=$("$check" "$store" "$data/prefs.json"); then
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
  fi
  declare -A now=()
  for k in coin stress count; do
    v=$(sed -n "s/.* $k=\(-\{0,1\}[0-9]*\).*/\1/p" <<<" $out")
    ((v < 0)) && v=0  # no save yet
    now[$k]=$v
    b=$(sed -n "s/.* ${k}bak=\(-\{0,1\}[0-9]*\).*/\1/p" <<<" $out")
    ((b < 0)) && b=0
    bak[$k]=$b
    value_ok "$k" "$v" "$last" "$saving" || failures=$((failures + 1))
  done
  [[ "$out" == *unreadable* ]] || pending=0
  for k in coin stress count; do prev[$k]=${now[$k]}; done
  ((now[coin] > maxcoin)) && maxcoin=${now[coin]}

  # The picture record: every row kept, and at most one save ahead of the last finished one
  # (two after a damaged start, whose backup is one save behind).
  unlocked=$(sed -n 's/.*unlocked=\([0-9]*\).*/\1/p' <<<"$out")
  nrows=$(sed -n 's/.* rows=\([0-9]*\).*/\1/p' <<<"$out")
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
done
aside=$(find "$data" -name '*.damaged-*' | wc -l)
echo "crash-test: $kills kills, $midsave inside a write, $failures failures;" \
     "$damaged damaged starts, $restored restored from backup, $aside files kept aside;" \
     "final coin=${prev[coin]} (max $maxcoin); pictures: $rows rows, $prevpic unlocked"
((failures == 0))
