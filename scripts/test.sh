#!/usr/bin/env bash
# Sets up, builds and runs every test: a release build, the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer, then a clang build of it (so no compiler-only behaviour hides).
# TT_LEAN=1 (CI sets it) builds without full debug info and removes each build tree once its
# suite has passed, so the three trees never sit on the disk together.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="${TT_JOBS:-$(nproc)}"
lean="${TT_LEAN:-0}"

disk() { echo "test: $1: $(df -h --output=avail "$root" | tail -1 | tr -d ' ') free on the build disk"; }
done_with() { [ "$lean" = 1 ] && rm -rf "$1"; disk "after $(basename "$1")"; }

disk "before the builds"
"$root/scripts/build.sh" release
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
done_with "$root/build"

"$root/scripts/build.sh" sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
done_with "$root/build-sanitize"

"$root/scripts/build.sh" clang
ctest --test-dir "$root/build-clang" --output-on-failure -j "$jobs"
done_with "$root/build-clang"
echo "test: all suites passed"
