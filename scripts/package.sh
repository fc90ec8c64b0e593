#!/usr/bin/env bash
# Builds the Debian package of the suite from build/ (configured and built first when needed)
# and prints its path. Install it with: sudo apt install ./build/packages/kumohane_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" package
if [ -f "$root/build/CMakeCache.txt" ]; then
  cmake --build "$root/build" --parallel "$(nproc)"
else
  "$root/scripts/build.sh" programs
fi
cd "$root/build"
cpack -G DEB -B "$root/build/packages" >/dev/null
ls "$root"/build/packages/kumohane_*.deb
