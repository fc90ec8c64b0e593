#!/usr/bin/env bash
# Configures and builds the suite in build/ (warnings are errors):
#   build.sh          the programs, the tests and the benchmarks
#   build.sh programs the four programs only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
with_tests=ON
[ "${1:-}" = programs ] && with_tests=OFF
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON \
  -DSUITE_TESTS="$with_tests" -DSUITE_BENCH="$with_tests"
cmake --build "$root/build" --parallel "$(nproc)"
