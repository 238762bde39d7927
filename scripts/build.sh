#!/usr/bin/env bash
# Configures and builds one flavour: release (default) or sanitize.
# Usage: scripts/build.sh [release|sanitize] [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${1:-release}"; shift || true
case "$flavour" in
  release)  dir="$root/build";          args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir="$root/build-sanitize"; args=(-DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_BUILD_BENCH=OFF) ;;
  *) echo "build: unknown flavour '$flavour' (release or sanitize)" >&2; exit 2 ;;
esac
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" "${args[@]}" "$@"
fi
cmake --build "$dir" -j "${TT_JOBS:-$(nproc)}"
