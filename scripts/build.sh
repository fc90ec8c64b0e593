#!/usr/bin/env bash
# Configures and builds the suite in build/ (warnings are errors):
#   build.sh          the programs, the tests and the benchmarks
#   build.sh programs the four programs only
#   build.sh sanitize the tests of the code that reads files and messages, built with the
#                     address and undefined-behaviour sanitizers in build-sanitize/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = sanitize ]; then
  cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSUITE_WERROR=ON -DSUITE_BENCH=OFF -DSUITE_SANITIZE=address,undefined
  cmake --build "$root/build-sanitize" --parallel "$(nproc)" --target sanitized_tests
  exit 0
fi
with_tests=ON
[ "${1:-}" = programs ] && with_tests=OFF
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON \
  -DSUITE_TESTS="$with_tests" -DSUITE_BENCH="$with_tests"
cmake --build "$root/build" --parallel "$(nproc)"
