#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 180] [target...]
# Corpora grow in fuzz/corpus-<target>/ (seeded from fuzz/seeds/<target>/), crashes land in
# fuzz/artifacts/. Not part of CI.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-180}"; shift || true
dir="$root/build-fuzz"
cc="$(command -v clang-14 || command -v clang)"
cxx="$(command -v clang++-14 || command -v clang++)"
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC="$cc" CXX="$cxx" cmake -S "$root" -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTT_FUZZ=ON -DTT_BUILD_TESTS=OFF -DTT_BUILD_BENCH=OFF
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$dir" -j "${TT_JOBS:-$(nproc)}" --target "${targets[@]}"

mkdir -p "$root/fuzz/artifacts"
status=0
for t in "${targets[@]}"; do
  corpus="$root/fuzz/corpus-$t"
  mkdir -p "$corpus"
  [ -d "$root/fuzz/seeds/$t" ] && cp -n "$root/fuzz/seeds/$t"/* "$corpus"/ 2>/dev/null || true
  dict=()
  name="${t%_fuzz}"
  for d in "$root/fuzz/${name%%_*}.dict"; do [ -f "$d" ] && dict=(-dict="$d"); done
  echo "fuzz: $t for ${seconds}s"
  if ! "$dir/fuzz/$t" "$corpus" "${dict[@]}" -max_total_time="$seconds" -max_len=4096 \
      -artifact_prefix="$root/fuzz/artifacts/$t-" -print_final_stats=1 2>"$root/fuzz/artifacts/$t.log"; then
    echo "fuzz: $t FOUND A FAULT, see fuzz/artifacts/$t.log" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE' "$root/fuzz/artifacts/$t.log" || true
done
exit $status
