#!/usr/bin/env bash
# Runs the checks of hatori and kibune of a Windows build (scripts/build-windows.sh --tests) under
# Wine in a fresh, temporary Wine prefix (no display needed).
# Usage: run-wine-checks.sh <Windows build folder> <version>
set -euo pipefail
build_dir="$1"
suite_version="$2"

# No display: the helpers run as from a command prompt.
unset DISPLAY WAYLAND_DISPLAY
source "$(dirname "$0")/wine-prefix.sh"

checks="$WINEPREFIX/drive_c/kumohane test"
mkdir -p "$checks"
cp "$build_dir/bin/hatori.exe" "$build_dir/bin/kibune.exe" \
  "$build_dir/tests/windows/helper_checks.exe" "$build_dir/tests/windows/regsvr32.exe" "$checks/"
wine 'C:\kumohane test\helper_checks.exe'

# The windowless helpers answer --version and refuse an unknown option on their redirected
# output, as from a command prompt.
version="$(wine 'C:\kumohane test\hatori.exe' --version)"
[ "$version" = "hatori Ver. $suite_version" ] ||
  { echo "hatori.exe --version printed: $version" >&2; exit 1; }
status=0
wine 'C:\kumohane test\kibune.exe' --bogus 2>"$scratch/usage.txt" || status=$?
[ "$status" -eq 2 ] && grep -q "^使い方: kibune " "$scratch/usage.txt" ||
  { echo "kibune.exe --bogus ended with $status: $(cat "$scratch/usage.txt")" >&2; exit 1; }
