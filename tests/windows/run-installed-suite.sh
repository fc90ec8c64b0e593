#!/usr/bin/env bash
# Installs the suite with its setup program into a fresh Wine prefix and uses the installed
# address book the way a person and a companion program do, with Wine's own windows on a
# virtual display (run under xvfb-run):
#   run-installed-suite.sh <source folder> <Windows build folder (scripts/build-windows.sh)>
# - the setup program installs silently (/S): programs, Qt, manuals, Start-menu entries;
# - a key message to a caption that no window has changes nothing;
# - the installed rupina.exe makes its data folder with the 60 groups on drive C: and its work
#   folder in the roaming application data;
# - a companion stand-in writes "add5r.sys" and sends "123_1" by WM_COPYDATA: the record is
#   shown (saved with the save button, its record file is exact), and SendMessage returned only
#   after the command had read the file (the stand-in replaces the file the moment it returns);
# - closing the window writes "addex.ini" and "add13.ini" byte-exact;
# - the uninstaller removes the programs and leaves the data.
set -euo pipefail
source_dir="$1"
build="$2"
here="$source_dir/tests/windows"
[ -n "${DISPLAY:-}" ] || { echo "no display: run under xvfb-run" >&2; exit 1; }
source "$here/wine-prefix.sh"

failures=0
check() {  # check DESCRIPTION COMMAND...
  local what="$1"
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
cp932() { iconv -f UTF-8 -t CP932; }
crlf() { sed 's/$/\r/'; }  # every line, the last included, ends in CR LF

caption='ルピナ[Kumohaneアプリ]'
drive="$WINEPREFIX/drive_c"
standin="$scratch/companion_standin.exe"
cp "$build/tests/windows/companion_standin.exe" "$standin"
companion() { wine "$standin" "$@"; }

wine "$build/kumohane-setup.exe" /S
wineserver -w
installed="$drive/Program Files/Kumohane"
for file in rupina.exe towaro.exe hatori.exe kibune.exe rupina.htm towaro.htm uninstall.exe \
  Qt6Core.dll Qt6Widgets.dll libstdc++-6.dll platforms/qwindows.dll translations/qtbase_ja.qm; do
  check "installed: $file" test -f "$installed/$file"
done
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Kumohaneアプリ"
for entry in ルピナ（住所録） トワロ（CSV変換） ルピナ説明書 トワロ説明書; do
  check "Start menu: $entry" test -f "$menu/$entry.lnk"
done

status=0
companion send "$caption" 123_1 || status=$?
check "no window has the caption: nothing is sent" test "$status" -eq 2
check "no window has the caption: nothing changes" test ! -e "$drive/Add_Data"

wine 'C:\Program Files\Kumohane\rupina.exe' &
book=$!
check "the address book's window opens" companion wait "$caption"

expected_folders="$scratch/folders.expected"
{
  for n in $(seq 0 59); do echo "Gro$n"; done
  printf '%s\n' Image ピッコ_差出人縦 ピッコ_差出人横 ヌーラ_納品元 ヌーラ_納品元/はんこ \
    ミルテ・カノポ_口座番号
} | LC_ALL=C sort >"$expected_folders"
(cd "$drive/Add_Data" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort) \
  >"$scratch/folders"
check "the data folder on drive C: holds the 60 groups and the companions' folders" \
  cmp -s "$expected_folders" "$scratch/folders"
roaming=("$drive"/users/*/AppData/Roaming)
work="${roaming[0]}/Kumohane"
check "the work folder is the program folder's name in the roaming application data" \
  test -d "$work"

# The incoming record, and the other record that replaces it the moment the send returns.
incoming() {  # incoming NAME
  printf '%s\n' 'kumohane' '100-0001' '東京都千代田区千代田1-1' '' '雲羽商事' "$1" '' \
    '03-1234-5678' '' '' '' '' '' '' '' '' '' '' '' '' '' '' '一行目' '二行目' '[TextEnd]' '' '-' |
    cp932 | crlf
}
incoming 山田太郎 >"$work/add5r.sys"
incoming 別人 >"$scratch/later.sys"
check "the stand-in's key message is delivered" companion send "$caption" 123_1 \
  "$(winepath -w "$scratch/later.sys")" "$(winepath -w "$work/add5r.sys")"
# The save button (twips 7200, 240, 720 x 720: pixels 480, 16, 48 x 48) and its message.
companion click "$caption" 504 40
check "the save button's message is shown and closed" companion dismiss "$caption"
record="$drive/Add_Data/Gro0/■  山田太郎"
for wait in $(seq 50); do [ -f "$record" ] && break; sleep 0.2; done
{
  printf '%s\n' '100-0001' '東京都千代田区千代田1-1' '' '雲羽商事' '山田太郎' '' '03-1234-5678' \
    '' '' '' '' '' 'KumohaneAdd_Data File Ver4.0' '' '' '' '' '' '' '' '' '' '一行目' '二行目' \
    '<ﾒﾓ2>' '' '[TextEnd]' '様' '-'
  printf '\n%.0s' $(seq 8)
} | cp932 | crlf >"$scratch/record.expected"
check "the record of add5r.sys was shown when the send returned, and is registered exactly" \
  cmp "$scratch/record.expected" "$record"

check "the window closes" companion close "$caption"
ended() {  # the program's process ends within 30 seconds of its window
  for wait in $(seq 150); do kill -0 "$book" 2>/dev/null || return 0; sleep 0.2; done
  return 1
}
check "the address book ends" ended
{
  echo 0
  for n in $(seq 0 59); do echo "ｸﾞﾙｰﾌﾟ $n"; done
} | cp932 | crlf >"$scratch/addex.expected"
check "closing writes addex.ini byte-exact" cmp "$scratch/addex.expected" "$drive/Add_Data/addex.ini"
# Line 29 is the printing font, the first of the machine's fonts for vertical writing when
# the design's "ＭＳ ゴシック" is not installed (Wine has no such font): every other byte is fixed.
without_font() { sed '29d' "$1"; }
check "closing writes add13.ini byte-exact (but for the font of this machine)" \
  cmp <(without_font "$here/expected/add13.ini") <(without_font "$work/add13.ini")
check "add13.ini names a printing font" test -n "$(sed -n '29s/\r$//p' "$work/add13.ini")"

wine 'C:\Program Files\Kumohane\uninstall.exe' /S
wineserver -w
for wait in $(seq 50); do [ -e "$installed/rupina.exe" ] || break; sleep 0.2; done
check "the uninstaller removes the programs" test ! -e "$installed/rupina.exe"
check "the uninstaller leaves the records" test -f "$record"
check "the uninstaller leaves the settings" test -f "$work/add13.ini"

echo "$failures failed"
[ "$failures" -eq 0 ]
