#!/usr/bin/env bash
# Configures and builds one flavour: release (default), sanitize, or clang (a release build
# with clang, so no compiler-only behaviour hides in the code).
# Usage: scripts/build.sh [release|sanitize|clang] [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${1:-release}"; shift || true
case "$flavour" in
  release)  dir="$root/build";          args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir="$root/build-sanitize"; args=(-DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_BUILD_BENCH=OFF) ;;
  clang)    dir="$root/build-clang";    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_BUILD_BENCH=OFF
                                              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build: unknown flavour '$flavour' (release, sanitize or clang)" >&2; exit 2 ;;
esac
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" "${args[@]}" "$@"
fi
cmake --build "$dir" -j "${TT_JOBS:-$(nproc)}"
