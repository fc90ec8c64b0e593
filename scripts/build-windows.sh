#!/usr/bin/env bash
# Builds the suite for 64-bit Windows with MinGW-w64 against the Qt for Windows of
# scripts/windows/qt.sh (the prebuilt archive, else built from Debian's source):
#   build-windows.sh [--tests] [build folder]     (default build/windows)
# makes <build folder>/program, the program folder (the four programs, the Qt and MinGW DLLs,
# Qt's plugins and Japanese texts, the manuals), and <build folder>/kumohane-setup.exe, the
# setup program that installs it. With --tests it builds the test programs for Windows too
# (listed in <build folder>/test-programs.txt; tests/windows runs them under Wine).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tests=OFF
if [ "${1:-}" = --tests ]; then
  tests=ON
  shift
fi
build="$(realpath -m "${1:-$root/build/windows}")"
"$root/scripts/setup.sh"
qt="$("$root/scripts/windows/qt.sh")"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW.cmake" -DSUITE_WINDOWS_QT="$qt" \
  -DSUITE_QT_PROGRAMS=ON -DSUITE_TESTS="$tests" -DSUITE_BENCH=OFF -DSUITE_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

program="$build/program"
rm -rf "$program"
cmake --install "$build" --prefix "$program" --strip >/dev/null
# The runtime DLLs come as files, not targets: stripped here (libstdc++ drops from 23 MB to 2).
find "$program" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The setup program's file lists: every file of the program folder, and on removal exactly
# those files and then their folders, deepest first, each only when it is empty.
files="$build/setup-files.nsh"
{
  echo '!macro InstallFiles'
  (cd "$program" && find . -type d | sort) | while read -r folder; do
    folder="${folder#.}"
    echo "  SetOutPath \"\$INSTDIR${folder//\//\\}\""
    find "$program$folder" -maxdepth 1 -type f | sort | sed 's/.*/  File "&"/'
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro UninstallFiles'
  (cd "$program" && find . -type f | sort) | while read -r file; do
    file="${file#./}"
    echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$program" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
    folder="${folder#./}"
    echo "  RMDir \"\$INSTDIR\\${folder//\//\\}\""
  done
  echo '!macroend'
} >"$files"
makensis -V2 -INPUTCHARSET UTF8 -DBUILD="$build" -DOUTPUT="$build/kumohane-setup.exe" \
  "$root/cmake/windows/setup.nsi"
echo "$program"
echo "$build/kumohane-setup.exe"
