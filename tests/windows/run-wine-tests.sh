#!/usr/bin/env bash
# Runs the test programs of the Windows build (its test-programs.txt) under Wine in a fresh
# prefix, side by side: offscreen, with the IPA fonts in one folder for the offscreen platform,
# and the Qt and MinGW DLLs of the build's program folder.
#   run-wine-tests.sh <source folder> <Windows build folder (scripts/build-windows.sh --tests)>
set -euo pipefail
source_dir="$1"
build="$2"
source "$source_dir/tests/windows/wine-prefix.sh"

qt="$(sed -n 's/^SUITE_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt")"
fonts="$scratch/fonts"
mkdir -p "$fonts"
ln -s /usr/share/fonts/opentype/ipafont-gothic/*.ttf /usr/share/fonts/opentype/ipafont-mincho/*.ttf \
  "$fonts/"
# Wine hands a program the variables named WINEQT_* as QT_*.
export WINEPATH="$(winepath -w "$build/program")"
export WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="$(winepath -w "$fonts")"
# Beside the test programs: Qt's plugins from its own folder, its texts from the program folder.
printf '[Paths]\nPrefix = program\nPlugins = %s\nTranslations = translations\n' \
  "$(winepath -w "$qt/plugins" | sed 's|\\|/|g')" >"$build/qt.conf"

logs="$scratch/logs"
mkdir -p "$logs"
# A line of test-programs.txt: the program, and after a TAB the filter that leaves out its tests
# still open under Wine.
run_one() {
  local program filter
  IFS=$'\t' read -r program filter <<<"$1"
  local log="$logs/$(basename "$program" .exe).log"
  if (cd "$(dirname "$program")" && wine "$program" --gtest_brief=1 ${filter:+"$filter"}) \
    >"$log" 2>&1; then
    echo "ok   $(basename "$program")"
  else
    echo "FAIL $(basename "$program")"
    return 1
  fi
}
export -f run_one
export logs
status=0
xargs -a "$build/test-programs.txt" -d '\n' -n 1 -P "$(nproc)" bash -c 'run_one "$0"' || status=$?
for log in "$logs"/*.log; do
  grep -q '^\[  FAILED  \]\|^\[  PASSED  \]' "$log" && grep -q '^\[  PASSED  \]' "$log" &&
    ! grep -q '^\[  FAILED  \]' "$log" && continue
  echo "=== $(basename "$log" .log)"
  grep -v '^\[       OK \]' "$log" | tail -n 80
done
exit "$status"
