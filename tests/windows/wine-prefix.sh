# Sourced by the Wine checks: a fresh, temporary 64-bit Wine prefix for this run (removed with
# its Wine server when the script ends), without Mono or Gecko installers.
for tool in wine wineserver; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done
scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup_wine() {
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup_wine EXIT
# The first start of a prefix sets it up; its chatter is shown only when it fails.
wine wineboot --init >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log" >&2; exit 1; }
wineserver -w
