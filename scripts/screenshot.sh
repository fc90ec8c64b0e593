#!/usr/bin/env bash
# Starts the address book under a virtual X display with an empty temporary home and saves
# pictures of the screen at the sizes people use: ./scripts/screenshot.sh [folder]
# (default: build/screenshots):
#   design.png      the window as it opens, on a 1024 x 768 screen
#   maximised.png   the window filling a 1920 x 1080 screen
#   scale200.png    the window as it opens at 200 % (QT_SCALE_FACTOR=2) on a 1920 x 1080 screen
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(realpath -m "${1:-$root/build/screenshots}")"
program="$root/build/bin/rupina"
"$root/scripts/setup.sh"
tools=()
command -v import >/dev/null || tools+=(imagemagick)
command -v xdotool >/dev/null || tools+=(xdotool)
if [ "${#tools[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${tools[@]}"
fi
[ -x "$program" ] || "$root/scripts/build.sh"
mkdir -p "$folder"

# shoot PICTURE SCREEN SCALE [maximised]
shoot() {
  local home
  home="$(mktemp -d)"
  (
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    export QT_SCALE_FACTOR="$3"
    xvfb-run --auto-servernum --server-args="-screen 0 ${2}x24" bash -c '
      "$1" & pid=$!
      sleep 4
      if [ "$3" = maximised ]; then
        # No window manager runs on the virtual display: the window is given the whole screen.
        window="$(xdotool search --onlyvisible --pid "$pid" | head -n 1)"
        xdotool windowmove "$window" 0 0 windowsize "$window" "${4%x*}" "${4#*x}"
        sleep 2
      fi
      import -window root "$2"
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    ' screenshot "$program" "$folder/$1" "${4:-}" "$2"
  )
  rm -rf "$home"
  echo "$folder/$1"
}

shoot design.png 1024x768 1
shoot maximised.png 1920x1080 1 maximised
shoot scale200.png 1920x1080 2
