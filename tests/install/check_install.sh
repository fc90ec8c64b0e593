#!/usr/bin/env bash
# Checks the suite as it is installed, from the build tree (nothing is built here):
#   check_install.sh tree    BUILD VERSION   cmake --install into a temporary prefix: the
#                                            programs, links, manuals, menu entries, metainfo,
#                                            icons and man pages; the installed programs start
#   check_install.sh desktop BUILD VERSION   the installed address book under a virtual display
#                                            starts the installed converter and opens the
#                                            installed manual in the desktop's web browser
#   check_install.sh package BUILD VERSION   the .deb: lintian without errors; as root, dpkg -i,
#                                            the installed rupina --version, dpkg -r leaving the
#                                            user's data alone
set -euo pipefail
mode="$1"
build="$(realpath "$2")"
version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
programs=(rupina towaro hatori kibune)
desktop_ids=(jp.kumohane.rupina jp.kumohane.towaro)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

install_suite() {
  cmake --install "$build" --prefix "$prefix" >"$work/install.log"
}

# An empty home, as a new user has it: HOME=$1, nothing else of the caller's environment.
user_environment() {
  mkdir -p "$1" "$work/runtime"
  chmod 700 "$work/runtime"
  echo HOME="$1" PATH="$prefix/bin:/usr/bin:/bin" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8
}

check_tree() {
  install_suite
  local program page id entry
  for program in "${programs[@]}"; do
    [ -x "$prefix/lib/kumohane/$program" ] || fail "no program lib/kumohane/$program"
    [ "$(readlink "$prefix/bin/$program")" = "../lib/kumohane/$program" ] ||
      fail "bin/$program is no relative link to lib/kumohane/$program"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/jp.kumohane.$program.svg" ] ||
      fail "no icon for $program"
    for page in "$prefix/share/man/man1/$program.1.gz" "$prefix/share/man/ja/man1/$program.1.gz"; do
      [ -f "$page" ] || fail "no man page $page"
      local warnings
      warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
      [ -z "$warnings" ] || fail "man page $page: $warnings"
    done
  done
  for page in rupina.htm towaro.htm; do
    [ -f "$prefix/lib/kumohane/$page" ] || fail "no manual lib/kumohane/$page beside the programs"
  done
  for id in "${desktop_ids[@]}"; do
    entry="$prefix/share/applications/$id.desktop"
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    [ -x "$prefix/bin/$(sed -n 's/^Exec=//p' "$entry")" ] || fail "$entry starts no installed program"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg" ] ||
      fail "$entry names no installed icon"
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
      fail "appstreamcli validate $id.metainfo.xml"
  done

  # The options answer in an empty home and leave it empty.
  local home="$work/home" output
  output="$(env -i $(user_environment "$home") rupina --version)"
  [ "$output" = "rupina Ver. $version" ] || fail "rupina --version printed: $output"
  [ -z "$(ls -A "$home")" ] || fail "rupina --version left files in the home: $(ls -A "$home")"

  # Started through its link, the address book finds its real program folder: the work folder
  # is named after it.
  env -i $(user_environment "$home") QT_QPA_PLATFORM=offscreen SUITE_QUIT_WHEN_SHOWN=1 rupina
  [ -d "$home/.config/kumohane" ] || fail "the work folder is not ~/.config/kumohane: $(ls -A "$home/.config")"
  [ -d "$home/Add_Data/Gro59" ] || fail "no data folders in the home"
  echo "installed tree and programs: ok"
}

# A desktop with a web browser, and a text editor that took text/html.
register_browser() {
  local home="$1"
  mkdir -p "$home/.local/share/applications" "$home/.config"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/browser.opened"\n' "$work" >"$work/browser"
  chmod +x "$work/browser"
  printf '[Desktop Entry]\nType=Application\nName=Browser\nExec=%s %%u\nMimeType=x-scheme-handler/http;text/html;\n' \
    "$work/browser" >"$home/.local/share/applications/test-browser.desktop"
  printf '[Desktop Entry]\nType=Application\nName=Editor\nExec=false %%f\nMimeType=text/html;\n' \
    >"$home/.local/share/applications/test-editor.desktop"
  printf '[Default Applications]\nx-scheme-handler/http=test-browser.desktop\ntext/html=test-editor.desktop\n' \
    >"$home/.config/mimeapps.list"
}

check_desktop() {
  install_suite
  local home="$work/home"
  register_browser "$home"
  # Places on the window in pixels, from its design (15 twips to a pixel): the centres of the
  # toolbar's manual and settings buttons, and of the converter button of the settings page.
  env -i $(user_environment "$home") xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$work" "$prefix" <<'SESSION'
set -euo pipefail
work="$1" prefix="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
# wait_for CONDITION...: up to 60 seconds (a loaded machine starts programs slowly)
wait_for() { for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done; return 1; }
rupina & book=$!
window=""
find_window() { window="$(xdotool search --onlyvisible --pid "$book" 2>/dev/null | head -n 1)"; [ -n "$window" ]; }
wait_for find_window || fail "the address book shows no window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

click 720 40
wait_for test -s "$work/browser.opened" || fail "the manual button opened nothing"
sleep 0.2
opened="$(cat "$work/browser.opened")"
[ "$opened" = "file://$prefix/lib/kumohane/rupina.htm" ] || fail "the browser was given: $opened"

click 768 40
sleep 0.5
click 32 24
converter=""
find_converter() {
  for exe in /proc/[0-9]*/exe; do
    if [ "$(readlink "$exe" 2>/dev/null)" = "$prefix/lib/kumohane/towaro" ]; then
      converter="$(basename "$(dirname "$exe")")"
      return 0
    fi
  done
  return 1
}
wait_for find_converter || fail "the converter button started no installed converter"
kill "$converter" "$book"
wait "$book" 2>/dev/null || true
SESSION
  echo "installed address book: starts the installed converter, opens the installed manual: ok"
}

check_package() {
  cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack"; }
  local deb
  deb="$(ls "$work"/package/*.deb)"
  lintian --fail-on error "$deb" 2> >(grep -v "running with root privileges" >&2) ||
    fail "lintian found errors in $(basename "$deb")"
  echo "lintian: no errors"
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: dpkg -i and dpkg -r need root (as the CI runs them)"
    return 0
  fi
  # One installation at a time on this machine, as in scripts/setup.sh.
  exec 9>"${TMPDIR:-/tmp}/kumohane-setup.lock"
  flock 9
  if dpkg-query -W -f='${Status}' kumohane 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIP: the kumohane package is installed on this machine already; it is left as it is"
    return 0
  fi
  # A user's data and settings, which removing the package leaves alone.
  local home="$work/user"
  mkdir -p "$home/Add_Data/Gro0" "$home/.config/kumohane"
  printf '100-0001\r\n' >"$home/Add_Data/Gro0/■  山田"
  printf '0\r\n' >"$home/.config/kumohane/add13.ini"
  local before
  before="$(cd "$home" && find . -type f -exec md5sum {} + | sort)"

  trap 'dpkg -r kumohane >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
  dpkg -i "$deb" >"$work/dpkg.log" || { cat "$work/dpkg.log"; fail "dpkg -i"; }
  local output
  output="$(env -i HOME="$home" PATH=/usr/bin:/bin rupina --version)"
  [ "$output" = "rupina Ver. $version" ] || fail "the installed rupina --version printed: $output"
  [ "$(readlink -f /usr/bin/rupina)" = /usr/lib/kumohane/rupina ] || fail "/usr/bin/rupina"
  dpkg -r kumohane >"$work/dpkg.log" || { cat "$work/dpkg.log"; fail "dpkg -r"; }
  trap 'rm -rf "$work"' EXIT
  ! dpkg-query -W -f='${Status}' kumohane 2>/dev/null | grep -q "install ok installed" ||
    fail "kumohane is still installed"
  [ ! -e /usr/bin/rupina ] && [ ! -e /usr/lib/kumohane ] || fail "dpkg -r left the programs"
  [ "$(cd "$home" && find . -type f -exec md5sum {} + | sort)" = "$before" ] ||
    fail "the user's data changed"
  echo "dpkg -i, the installed rupina --version, dpkg -r: ok"
}

case "$mode" in
  tree) check_tree ;;
  desktop) check_desktop ;;
  package) check_package ;;
  *) fail "unknown mode $mode" ;;
esac
