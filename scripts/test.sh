#!/usr/bin/env bash
# Sets up a fresh machine, builds the suite and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
# The readers of outside files and messages once more under the sanitizers: any memory or
# undefined-behaviour fault fails its test.
"$root/scripts/build.sh" sanitize
cd "$root/build-sanitize"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -L sanitized
