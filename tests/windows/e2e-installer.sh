#!/usr/bin/env bash
# The Windows release end to end, under wine64 on an X server: the installer
# runs silently into a fresh Wine prefix; the installed kerudo.exe, started
# beside itself as Explorer starts it rather than through its Start-menu
# shortcut, opens its window and judges a wrong and a right key on the bundled
# Wubi 86 library; the settings file and the record land in the per-user
# folder %APPDATA%\Kerudo all the same. The installer run again upgrades in place, and the
# uninstaller removes the program and keeps the learner's data.
#
# usage: e2e-installer.sh SETUP_EXE WORK_FOLDER
# Needs DISPLAY (an empty X server), wine, xdotool, ImageMagick and sqlite3.
set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 SETUP_EXE WORK_FOLDER" >&2
  exit 2
fi
setup=$(realpath -- "$1")
work=$2
: "${DISPLAY:?e2e-installer.sh needs an X server}"
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
# Generous, for a loaded machine: every wait polls and ends as soon as its
# condition holds.
readonly TIMEOUT=90
# The code field and the close button, in window coordinates.
readonly CODE_FIELD_X=410 CODE_FIELD_Y=213 CLOSE_X=714 CLOSE_Y=16

export LC_ALL=C.UTF-8 LANG=C.UTF-8
source "$here/../../scripts/lib/wine-env.sh"
export WINEPREFIX=$work/prefix
# The user's folders, once the prefix is made (Wine names them after $USER).
user_folders() {
  local users
  users=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
  [[ -n $users ]] || return 1
  program=$users/AppData/Local/Programs/Kerudo
  data=$users/AppData/Roaming/Kerudo
  settings=$data/CONFIG/settings.ini
  record=$data/CONFIG/record.sqlite
  shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kerudo.lnk"
}
settings=""
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kerudo'
app_pid=""

stop_app() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  app_pid=""
}
trap stop_app EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $settings ]] && { echo "--- $settings:" >&2; cat "$settings" >&2; }
  echo "Kept for inspection: $work" >&2
  exit 1
}
step() { echo "== $*"; }
wait_for() {
  local what=$1 deadline=$((SECONDS + TIMEOUT))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for: $what"
    sleep 0.5
  done
}
installed() { wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q REG_SZ; }
window=""
find_window() {
  window=$(xdotool search --onlyvisible --name '^Kerudo$' 2>/dev/null | head -n 1)
  [[ -n $window ]]
}
# Wubi 86 has no radical on z: a wrong key whatever is on screen.
wrong_collected() { grep -q '^Wro=[a-y].*\.png|' "$settings" 2>/dev/null; }
# A picture's name starts with its key.
settings_kept() { grep -q '^Lib=' "$settings" 2>/dev/null; }
collected_key() { sed -n 's/^Wro=\([a-y]\).*/\1/p' "$settings"; }
answers() { sqlite3 -readonly "$record" 'SELECT count(*) FROM answer' 2>/dev/null || echo 0; }
two_answers() { (($(answers) >= 2)); }
click_at() {
  local x y
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1 || fail "cannot click"
}

rm -rf "$work"
mkdir -p "$work"
step "a fresh Wine prefix"
"$here/../../scripts/lib/wine-prefix.sh" "$WINEPREFIX" || fail "cannot make the Wine prefix"
user_folders || fail "the Wine prefix has no user folder"

step "the installer runs silently, per user"
wine "$setup" /S || fail "the installer failed"
wineserver -w
[[ -f $program/kerudo.exe && -f $program/uninstall.exe ]] || fail "nothing installed in $program"
[[ -d $program/字根库 && -f $program/platforms/qwindows.dll ]] || fail "the libraries or Qt's plugins are missing"
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
installed || fail "the uninstaller is not listed among the programs"

step "kerudo.exe, started beside itself, opens its window"
# A library of the learner's own, which the uninstaller must keep.
mkdir -p "$data/字根/全部字根"
convert -size 100x100 xc:red "$data/字根/全部字根/a1.png" || fail "cannot draw"
# Not through the shortcut, whose start folder is the per-user one: the
# program chooses that folder itself.
(cd "$program" && exec wine "$program/kerudo.exe" >"$work/kerudo.log" 2>&1) &
app_pid=$!
wait_for "the main window" find_window
import -window root "$work/started.png" 2>/dev/null

step "a wrong and a right key are judged"
click_at "$CODE_FIELD_X" "$CODE_FIELD_Y"
xdotool key z
wait_for "the wrong key's radical in the settings file" wrong_collected
xdotool key "$(collected_key)"
wait_for "both answers in the record" two_answers
import -window root "$work/judged.png" 2>/dev/null
click_at "$CLOSE_X" "$CLOSE_Y"
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for "the program to end" ended
wineserver -w
app_pid=""
[[ ! -e $program/CONFIG ]] || fail "the program wrote into its own folder"
[[ -f $settings && -f $record ]] || fail "the settings or the record are not in $data"

step "installed again over itself: upgraded in place, the data kept"
touch "$program/left-by-an-older-release.dll"
wine "$setup" /S || fail "the second install failed"
wineserver -w
[[ -f $program/kerudo.exe ]] || fail "the second install left no program"
[[ ! -e $program/left-by-an-older-release.dll ]] || fail "a file of the older release stayed"
settings_kept && two_answers || fail "the second install lost the learner's data"

step "the uninstaller removes the program and keeps the data"
wine "$program/uninstall.exe" /S || fail "the uninstaller failed"
wineserver -w
wait_for "the program folder to go" test ! -e "$program/kerudo.exe"
installed && fail "the uninstaller is still listed"
[[ ! -f $shortcut ]] || fail "the shortcut stayed"
settings_kept || fail "the settings file went with the program"
two_answers || fail "the record went with the program"
[[ -f $data/字根/全部字根/a1.png ]] || fail "the learner's own library went with the program"
echo "e2e-installer: passed"
