#!/usr/bin/env bash
# A long autoplay run that checks the game stays clean and flat: no error line that is not on
# the allow-list (scripts/soak-allowed-errors.txt) and memory (resident set) growing less than
# 2 MB after the warm-up. The bot is the mixed one: every fourth level played carelessly (lost,
# continued after a rewarded video); every fourth level the language switched to the next of
# en, ar, jp, ru, th; hints in every level; every other win claimed times five after a video;
# out of lives, every third time five bought with coins, else one waited for on the lives
# clock; the prize wheel every 300 levels; the gallery every 25 levels (the random box when
# affordable), every other time after a rest on the menu until an interstitial is due. The
# seed is random (printed; pass --seed to repeat a run), one ad load in four gets no fill, and
# interstitials, rewarded videos and the banner all play.
# Usage: scripts/soak.sh [--levels N] [--window] [--seed N] [--keep DIR]
#   headless by default (2000 levels); --window: a real window under Xvfb (50 levels)
# Not part of the test suite: it takes minutes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
window=0 levels="" seed="" keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --levels) levels="$2"; shift ;;
    --window) window=1 ;;
    --seed) seed="$2"; shift ;;
    --keep) keep="$2"; shift ;;
    -h|--help) sed -n 2,14p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "soak: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -n "$levels" ] || levels=$([ "$window" = 1 ] && echo 50 || echo 2000)
[ -n "$seed" ] || seed=$(( (RANDOM << 15) | RANDOM ))
limit_kb=2048
# Warm-up: the first two fifths of the run (at least 5 levels): the five languages' glyphs get
# drawn (by level 20) and the level pictures painted and cached before memory is compared.
# The floor it ends with is taken over its last stretch of levels (below), and that stretch
# must follow a whole language cycle (20 levels): each language's font faces open the first
# time it is shown (the CJK face alone holds 2.7 MB), so a stretch inside the first cycle
# would compare a floor without some of them against floors with all.
span=$(( levels / 40 > 10 ? levels / 40 : 10 ))
warm=$(( levels * 2 / 5 > 5 ? levels * 2 / 5 : 5 ))
[ "$levels" -lt $(( 20 + 2 * span )) ] || [ "$warm" -ge $(( 20 + span )) ] || warm=$(( 20 + span ))

game="$root/build/src/app/tripletile"
[ -x "$game" ] || "$root/scripts/build.sh" release
allow="$root/scripts/soak-allowed-errors.txt"
work="${keep:-$(mktemp -d)}"
mkdir -p "$work"
out="$work/stdout.txt" err="$work/stderr.txt" mem="$work/memory.txt"
: >"$mem"

# The data folder in memory where there is one: every move is saved with an fsync, and the
# soak measures the game, not the disk (about 1.4 s a level on disk against 0.07 s).
data="$work/data"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then data="$(mktemp -d -p /dev/shm tripletile-soak.XXXXXX)"; fi
args=(--autoplay "$levels" --bot mixed --seed "$seed" --data-dir "$data"
      --ads-fill 0.75 --ads-instant)
echo "soak: $levels levels, seed $seed, $([ "$window" = 1 ] && echo "window under Xvfb" || echo headless), files in $work"
start=$(date +%s)
if [ "$window" = 1 ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
    '"$@" & echo $! >"'"$work"'/pid"; wait $!' -- "$game" "${args[@]}" --window 540x960 \
    >"$out" 2>"$err" &
else
  "$game" --headless "${args[@]}" >"$out" 2>"$err" &
  echo $! >"$work/pid"
fi
runner=$!
pid=""
while kill -0 "$runner" 2>/dev/null; do
  [ -n "$pid" ] || pid="$(cat "$work/pid" 2>/dev/null || true)"
  if [ -n "$pid" ] && [ -r "/proc/$pid/status" ]; then
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    done_levels=$(grep -c '^level ' "$out" || true)
    [ -n "$rss" ] && echo "$done_levels $rss" >>"$mem"
  fi
  sleep 0.2
done
set +e
wait "$runner"
status=$?
set -e
seconds=$(( $(date +%s) - start ))

fail=0
summary="$(grep '^autoplay:' "$out" || true)"
echo "${summary:-soak: no summary line}"
[ "$status" = 0 ] || { echo "soak: the game exited with status $status"; fail=1; }
played=$(grep -c '^level ' "$out" || true)
[ "$played" = "$levels" ] || { echo "soak: $played of $levels levels came to an end"; fail=1; }

# Error lines not on the allow-list (one extended regular expression a line, # comments).
patterns="$(grep -v '^\s*#' "$allow" | grep -v '^\s*$' || true)"
unexpected="$(grep '^\[error\]' "$err" | { if [ -n "$patterns" ]; then grep -Evf <(echo "$patterns"); else cat; fi; } || true)"
expected=$(grep -c '^\[error\]' "$err" || true)
if [ -n "$unexpected" ]; then
  echo "soak: unexpected error lines:"
  echo "$unexpected" | sort | uniq -c | sort -rn | head -20
  fail=1
fi

# Memory: the floor of the resident set (its lowest sample) in stretches of `span` levels. A
# screen that paints pictures and frees them (the gallery, the random box, an ad) raises the
# set for a moment and gives it back; a leak raises the floor for good. The growth is the
# highest floor after the warm-up against the floor of the warm-up's last stretch (with samples).
read -r base floor top <<<"$(awk -v w="$warm" -v s="$span" -v n="$levels" '
  { k = int($1 / s); if (!(k in lo) || $2 < lo[k]) lo[k] = $2; if ($1 >= w && $2 > top) top = $2 }
  END {
    base = 0; for (b = int((w - 1) / s); b >= 0 && !(b in lo); --b) {}
    if (b >= 0) base = lo[b]; f = 0
    for (k in lo) if (k * s >= w && k * s < n && lo[k] > f) f = lo[k]
    print base, f, top + 0
  }' "$mem")"
growth=$(( floor - base ))
echo "soak: $seconds s, $expected allowed error lines; resident floor $base kB before $warm levels, highest floor $floor kB afterwards (stretches of $span levels), growth $growth kB (limit $limit_kb); highest sample $top kB"
if [ "$base" = 0 ] || [ "$floor" = 0 ]; then
  echo "soak: no memory samples after the warm-up"; fail=1
elif [ "$growth" -ge "$limit_kb" ]; then
  echo "soak: memory grew by $growth kB"; fail=1
fi
[ "$data" = "$work/data" ] || rm -rf "$data"
[ -n "$keep" ] || [ "$fail" = 1 ] || rm -rf "$work"
[ "$fail" = 0 ] && echo "soak: passed" || echo "soak: FAILED (files in $work)"
exit "$fail"
