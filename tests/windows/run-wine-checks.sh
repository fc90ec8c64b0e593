#!/usr/bin/env bash
# Runs the checks of hatori and kibune of a Windows build (scripts/build-windows.sh --tests) under
# Wine in a fresh, temporary Wine prefix (no display needed).
# Usage: run-wine-checks.sh <Windows build folder> <version>
set -euo pipefail
build_dir="$1"
suite_version="$2"

for tool in wine wineserver; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done

scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer on first run; no display.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The first start of a prefix sets it up; its chatter is shown only when it fails.
wine wineboot --init >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log" >&2; exit 1; }
wineserver -w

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
