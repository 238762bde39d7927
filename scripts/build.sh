#!/usr/bin/env bash
# Configures and builds one flavour: release (default), sanitize, or clang (a release build
# with clang, so no compiler-only behaviour hides in the code).
# Usage: scripts/build.sh [release|sanitize|clang] [extra cmake args...]
# TT_LEAN=1 keeps the tree small on disk: no debug info in the release flavours; under the
# sanitizers -O1 with compressed line tables only (enough for their stack traces). CI sets it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${1:-release}"; shift || true
lean=()
case "$flavour" in
  release)  dir="$root/build";          args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir="$root/build-sanitize"; args=(-DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_BUILD_BENCH=OFF) ;;
  clang)    dir="$root/build-clang";    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_BUILD_BENCH=OFF
                                              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build: unknown flavour '$flavour' (release, sanitize or clang)" >&2; exit 2 ;;
esac
if [ "${TT_LEAN:-0}" = 1 ]; then
  if [ "$flavour" = sanitize ]; then
    lean=("-DCMAKE_C_FLAGS_DEBUG=-O1 -g1 -gz" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1 -gz" -DCMAKE_EXE_LINKER_FLAGS=-gz)
  else
    lean=("-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG")
  fi
fi
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" "${args[@]}" "${lean[@]}" "$@"
fi
cmake --build "$dir" -j "${TT_JOBS:-$(nproc)}"
