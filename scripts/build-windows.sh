#!/usr/bin/env bash
# Builds the suite for 64-bit Windows with MinGW-w64 against the Qt for Windows of
# scripts/windows/qt.sh (the prebuilt archive, else built from Debian's source), into
# build/windows (or the folder given): build-windows.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build/windows}")"
"$root/scripts/setup.sh"
qt="$("$root/scripts/windows/qt.sh")"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW.cmake" -DSUITE_WINDOWS_QT="$qt" \
  -DSUITE_QT_PROGRAMS=ON -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF -DSUITE_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
