#!/usr/bin/env bash
# Builds the Qt for 64-bit Windows that the Windows build of the suite links against, when no
# prebuilt archive of it is at hand: qtbase 6.4.2 from Debian 12's source package (qt6-base
# 6.4.2+dfsg-10 with Debian's four security patches), cross-built with MinGW-w64 (posix threads)
# against Debian's own Qt 6.4.2 build tools, as shared DLLs. No ICU (the programs use Windows'
# own code page, forms and collation there), OpenGL, Vulkan, D-Bus, SQL, XML, testlib or OpenSSL.
# Prints the path of the archive it made: <work folder>/qt-mingw-6.4.2.tar.xz.
# Usage: build-qt.sh [work folder]  (default ~/.cache/kumohane/qt-build); JOBS=N (default: all
# cores). About 40 minutes of processor time (8 minutes with JOBS=6 on a busy machine); 87 MB
# installed, 1.6 GB of work folder.
#
# What is known about this build: -DFEATURE_opengl=OFF alone leaves dynamic OpenGL on and the
# windows plugin then fails to compile, -DINPUT_opengl=no works; the +dfsg source lacks
# src/3rdparty/wintab, so tablet events are off; Direct2D stays on (Qt 6.4 builds its DirectWrite
# font database only with it). Feature values stick in CMakeCache.txt: each run starts from an
# empty build folder.
set -euo pipefail
work="$(realpath -m "${1:-${XDG_CACHE_HOME:-$HOME/.cache}/kumohane/qt-build}")"
jobs="${JOBS:-$(nproc)}"
toolchain="$(cd "$(dirname "$0")/../.." && pwd)/cmake/MinGW.cmake"
version=6.4.2+dfsg-10
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The build needs these; installed when missing.
needed=(qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  cmake ninja-build xz-utils dpkg-dev patch)
missing=()
for package in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done

# Debian's source packages: a deb-src entry for Debian 12 when the machine has none.
sources=/etc/apt/sources.list.d/kumohane-deb-src.sources
update=false
if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    $sudo tee "$sources" >/dev/null
  update=true
fi
if [ "$update" = true ] || [ "${#missing[@]}" -gt 0 ]; then
  exec 9>"${TMPDIR:-/tmp}/kumohane-setup.lock"
  flock 9
  lock=(-o DPkg::Lock::Timeout=900)
  $sudo apt-get "${lock[@]}" update >&2
  [ "${#missing[@]}" -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y "${missing[@]}" >&2
  exec 9>&-
fi

mkdir -p "$work/src"
source_folder="$work/src/qtbase-everywhere-src-6.4.2"
if [ ! -f "$source_folder/.patched" ]; then
  rm -rf "$source_folder"
  (cd "$work/src" && apt-get source --download-only "qt6-base=$version" >&2 &&
    tar xf qt6-base_6.4.2+dfsg.orig.tar.xz && tar xf qt6-base_6.4.2+dfsg-10.debian.tar.xz)
  for fix in cve-2023-32762.diff cve-2023-32763.diff cve-2023-33285.diff cve-2023-24607.patch; do
    patch -d "$source_folder" -p1 -s <"$work/src/debian/patches/$fix"
  done
  touch "$source_folder/.patched"
fi

build="$work/build"
prefix="$work/qt-mingw"
rm -rf "$build" "$prefix"
mkdir -p "$build"
cmake -G Ninja -S "$source_folder" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_icu=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_testlib=OFF -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_printsupport=ON -DFEATURE_network=ON -DFEATURE_gui=ON -DFEATURE_widgets=ON >&2
ninja -C "$build" -j"$jobs" >&2
cmake --install "$build" >&2
tar -C "$work" -cJf "$work/qt-mingw-6.4.2.tar.xz" qt-mingw
echo "$work/qt-mingw-6.4.2.tar.xz"
