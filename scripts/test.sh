#!/usr/bin/env bash
# Sets up, builds and runs every test: a release build, the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer, then a clang build of it (so no compiler-only behaviour hides).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="${TT_JOBS:-$(nproc)}"

"$root/scripts/build.sh" release
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/build.sh" sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

"$root/scripts/build.sh" clang
ctest --test-dir "$root/build-clang" --output-on-failure -j "$jobs"
echo "test: all suites passed"
