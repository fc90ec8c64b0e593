#!/usr/bin/env bash
# Makes the Qt for 64-bit Windows (qtbase 6.4.2, MinGW-w64, shared DLLs) ready in the cache and
# prints its folder. The prebuilt archive is used when one is found and its hash is the one
# below; otherwise Qt is built from Debian's source package (build-qt.sh, 30 minutes on 2 cores).
# Where the archive is looked for, in this order:
#   $KUMOHANE_WINDOWS_QT_ARCHIVE (a path to qt-mingw-6.4.2.tar.xz)
#   <project>/../shared/windows-qt/qt-mingw-6.4.2.tar.xz
#   /work/shared/windows-qt/qt-mingw-6.4.2.tar.xz
# The cache is $KUMOHANE_CACHE, else ${XDG_CACHE_HOME:-~/.cache}/kumohane.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/scripts/windows"
archive_name=qt-mingw-6.4.2.tar.xz
archive_sha256=adeed0cbbe1c3fb8c05c4ebba5b861c1f2706f21d8a8c6d79a1db94215efc1e5
cache="${KUMOHANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kumohane}"
# Named by the hash, so that a different archive never reuses the folder of another.
qt="$cache/qt-mingw-6.4.2-${archive_sha256:0:12}"

if [ -f "$qt/.complete" ]; then
  echo "$qt/qt-mingw"
  exit 0
fi

archive=""
for candidate in "${KUMOHANE_WINDOWS_QT_ARCHIVE:-}" "$root/../shared/windows-qt/$archive_name" \
  "/work/shared/windows-qt/$archive_name"; do
  [ -n "$candidate" ] && [ -f "$candidate" ] || continue
  if [ "$(sha256sum "$candidate" | cut -d' ' -f1)" = "$archive_sha256" ]; then
    archive="$candidate"
    break
  fi
  echo "qt.sh: $candidate does not have the expected hash; not used" >&2
done

mkdir -p "$cache"
work=""
if [ -z "$archive" ]; then
  echo "qt.sh: no prebuilt Qt for Windows found; building it from Debian's source" >&2
  work="$cache/qt-build"
  archive="$("$here/build-qt.sh" "$work")"
fi

# Unpacked beside the final folder and renamed, so that an interrupted run leaves no folder that
# looks complete.
rm -rf "$qt.partial"
mkdir -p "$qt.partial"
tar -C "$qt.partial" -xJf "$archive"
[ -d "$qt.partial/qt-mingw/lib/cmake/Qt6" ] || { echo "qt.sh: $archive holds no Qt" >&2; exit 1; }
touch "$qt.partial/.complete"
rm -rf "$qt"
mv "$qt.partial" "$qt"
# The build's work folder (source, build tree, archive: 1.6 GB) is not needed once Qt is unpacked.
[ -z "$work" ] || rm -rf "$work"
echo "$qt/qt-mingw"
