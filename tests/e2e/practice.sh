#!/usr/bin/env bash
# Practises with the real program on a real X server, as a person would:
# keys typed into the code field, clicks on the buttons and the set chooser,
# the window dragged by its title bar and closed with its close button, then
# started again to resume the saved progress. After each step the settings
# file on disk and a screenshot show what the program did.
#
# usage: practice.sh KERUDO_EXECUTABLE OUTPUT_FOLDER
# Needs DISPLAY (an empty X server, no window manager), xdotool, ImageMagick
# and perl. Screenshots go to OUTPUT_FOLDER; on failure the program's working
# folder is kept as well and both paths are printed.
set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 KERUDO_EXECUTABLE OUTPUT_FOLDER" >&2
  exit 2
fi
executable=$1
out=$2
: "${DISPLAY:?practice.sh needs an X server}"
export LC_ALL=C.UTF-8 LANG=C.UTF-8

# Generous, for a loaded machine: every wait polls and ends as soon as its
# condition holds.
readonly TIMEOUT=60

# Where things sit in the main window, in window coordinates. The form lies
# 39 px down (title bar 33 + spacing 6) and its group box 10 px in.
readonly FORM_X=10 FORM_Y=39
readonly PICTURE_X=$((FORM_X + 300 + 50)) PICTURE_Y=$((FORM_Y + 20 + 50))   # centre of the 100x100 picture
readonly CODE_FIELD_X=$((FORM_X + 360 + 40)) CODE_FIELD_Y=$((FORM_Y + 160 + 14))
readonly SETS_X=$((FORM_X + 80 + 55)) SETS_Y=$((FORM_Y + 160 + 14))
readonly SAVE_X=$((FORM_X + 470 + 37)) SAVE_Y=$((FORM_Y + 220 + 14))
readonly TITLE_X=200 TITLE_Y=16
readonly CLOSE_X=$((734 - 20)) CLOSE_Y=16 # the rightmost button, 40 px wide
# The counters 当前字根:第N个 and 进度:xx.xx%, side by side.
readonly COUNTERS_X=$((FORM_X + 210)) COUNTERS_Y=$((FORM_Y + 220)) COUNTERS_SIZE=251x28

base=$(mktemp -d "${TMPDIR:-/tmp}/kerudo-e2e.XXXXXX")
app=$base/app
settings=$app/CONFIG/settings.ini
export XDG_RUNTIME_DIR=$base/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
rm -rf "$out"
mkdir -p "$out" "$app"

app_pid=""
window=""
shot_number=0
last_shot=""
declare -A shot_x shot_y

stop_app() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  app_pid=""
}

fail() {
  echo "FAIL: $*" >&2
  [[ -f $settings ]] && { echo "--- $settings:" >&2; cat "$settings" >&2; }
  stop_app
  echo "Kept for inspection: working folder $app, screenshots and program output in $out" >&2
  exit 1
}

step() { echo "== $*"; }

# wait_for DESCRIPTION COMMAND...: polls until COMMAND succeeds, failing after
# TIMEOUT seconds or as soon as the program has died.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + TIMEOUT))
  until "$@"; do
    if [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null; then
      fail "the program ended while waiting for: $what"
    fi
    ((SECONDS < deadline)) || fail "timed out waiting for: $what"
    sleep 0.1
  done
}

# The value stored under KEY in the settings file, as the program reads it:
# Qt writes characters outside ASCII as \x escapes of their UTF-16 units.
# Fails when the file or the key is missing.
# Qt 5 writes text outside ASCII as \x escapes, Qt 6 as UTF-8: both read here.
setting() {
  [[ -f $settings ]] || return 1
  KEY=$1 perl -CSD -ne '
    if (/^\Q$ENV{KEY}\E=(.*?)\r?$/) {
      my $v = $1;
      $v =~ s/^"(.*)"$/$1/;
      $v =~ s/\\x([0-9a-fA-F]+)/chr(hex($1))/ge;
      print $v;
      $found = 1;
    }
    END { exit !$found }' "$settings"
}

setting_is() { [[ $(setting "$1") == "$2" ]]; }

expect_setting() {
  local value
  value=$(setting "$1") || fail "$1 is missing from the settings file"
  [[ $value == "$2" ]] || fail "$1 is '$value', expected '$2'"
}

# Every picture of the library is one solid colour, so a pixel in the middle
# of the picture label names the item on screen.
item_of_colour() {
  case $1 in
    FF0000) echo a1.png ;;
    00FF00) echo a2.png ;;
    0000FF) echo a3.png ;;
    FFFF00) echo b1.png ;;
    *) echo "no item (colour $1)" ;;
  esac
}

window_position() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$window") || return 1
  echo "$(sed -n 's/^X=//p' <<<"$geometry") $(sed -n 's/^Y=//p' <<<"$geometry")"
}

shown_item() {
  local x y colour
  read -r x y < <(window_position)
  colour=$(import -window root -crop "1x1+$((x + PICTURE_X))+$((y + PICTURE_Y))" png:- 2>/dev/null \
    | convert - -format '%[hex:p{0,0}]' info: 2>/dev/null)
  item_of_colour "$colour"
}

shows() { [[ $(shown_item) == "$1" ]]; }
shows_another_than() {
  local item
  item=$(shown_item)
  [[ $item == *.png && $item != "$1" ]]
}

# Screenshot of the whole screen; the window's part of it must not be blank.
shot() {
  shot_number=$((shot_number + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$out" "$shot_number" "$1")
  import -window root "$file" || fail "no screenshot $file"
  local x y colours
  read -r x y < <(window_position)
  colours=$(convert "$file" -crop "734x335+$x+$y" +repage -format '%k' info:)
  ((colours > 2)) || fail "the window is blank in $file ($colours colours)"
  last_shot=$file
  shot_x[$file]=$x
  shot_y[$file]=$y
}

# pixels_differing EARLIER LATER WIDTHxHEIGHT LEFT TOP: how many pixels of the
# given part of the window differ between two shots, wherever the window was.
pixels_differing() {
  local earlier="$1[$3+$((shot_x[$1] + $4))+$((shot_y[$1] + $5))]"
  local later="$2[$3+$((shot_x[$2] + $4))+$((shot_y[$2] + $5))]"
  local differing
  differing=$(compare -metric AE "$earlier" "$later" null: 2>&1)
  [[ $differing =~ ^[0-9]+$ ]] || fail "cannot compare $earlier and $later: $differing"
  echo "$differing"
}

# A failed comparison has already failed the test (in the subshell), so the
# callers below only pass its end on.
window_changed() {
  local differing
  differing=$(pixels_differing "$1" "$2" 734x335 0 0) || exit 1
  ((differing > 0))
}

# The counters cannot be read from X, but the same counter texts draw the
# same pixels.
same_counters() {
  local differing
  differing=$(pixels_differing "$1" "$2" "$COUNTERS_SIZE" "$COUNTERS_X" "$COUNTERS_Y") || exit 1
  ((differing == 0))
}

click_at() {
  xdotool mousemove --sync --window "$window" "$1" "$2" click 1 || fail "cannot click at $1,$2"
}

press() { xdotool key --window "$window" "$1" || fail "cannot press $1"; }

find_window() {
  window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Kerudo$' 2>/dev/null | head -n 1)
  [[ -n $window ]]
}

start_app() {
  (cd "$app" && QT_QPA_PLATFORM=xcb exec ./kerudo >>"$out/kerudo.log" 2>&1) &
  app_pid=$!
  wait_for "the main window" find_window
  # No window manager here: the window gets the keyboard as a click to
  # focus would give it.
  timeout "$TIMEOUT" xdotool windowfocus --sync "$window" || fail "cannot focus the main window"
  wait_for "a radical on screen" shows_another_than none
}

# close_app: the title bar's close button ends the program with exit code 0.
close_app() {
  click_at "$CLOSE_X" "$CLOSE_Y"
  local deadline=$((SECONDS + TIMEOUT))
  while kill -0 "$app_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program did not end after its close button was clicked"
    sleep 0.1
  done
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  ((status == 0)) || fail "the program ended with exit code $status"
}

# nth ENTRY LIST: the ENTRY-th (0-based) entry of a name list "a|b|".
nth() {
  local entries
  IFS='|' read -r -a entries <<<"$2"
  echo "${entries[$1]:-}"
}

trap 'stop_app' EXIT

step "a small library: every radical of 全部字根 has the code a"
mkdir -p "$app/字根/全部字根" "$app/字根/第二组"
picture() { convert -size 100x100 "xc:$1" "$app/字根/$2" || fail "cannot make $2"; }
picture '#FF0000' 全部字根/a1.png
picture '#00FF00' 全部字根/a2.png
picture '#0000FF' 全部字根/a3.png
picture '#FFFF00' 第二组/b1.png
cp "$executable" "$app/kerudo" || fail "cannot copy $executable"
files_before=$(cd "$app" && find . | sort)

step "start: centred, a radical on screen, no file created"
start_app
read -r x y < <(window_position)
desktop_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
desktop_height=$(xdotool getdisplaygeometry | cut -d' ' -f2)
[[ "$x $y" == "$((desktop_width / 2 - 734 / 2)) $((desktop_height / 2 - 335 / 2))" ]] ||
  fail "the window opened at $x,$y, not centred on the ${desktop_width}x${desktop_height} desktop"
first=$(shown_item)
shot started
started_shot=$last_shot
[[ $(cd "$app" && find . | sort) == "$files_before" ]] || fail "starting created files"

step "right key: the next radical, nothing written"
before=$last_shot
press a
wait_for "a radical other than $first" shows_another_than "$first"
second=$(shown_item)
shot right-key
window_changed "$before" "$last_shot" || fail "the window looks the same after a right key"
same_counters "$before" "$last_shot" && fail "the counters look the same after a right key"
[[ ! -e $settings ]] || fail "a right key on an uncollected radical wrote the settings"

step "wrong key: the radical on screen is collected and stays"
press x
wait_for "Wro to hold $second" setting_is Wro "$second|"
shows "$second" || fail "a wrong key moved on from $second to $(shown_item)"
expect_setting Pra 全部字根
shot wrong-key
second_shot=$last_shot

step "保存进度 stores the order and the next position"
click_at "$SAVE_X" "$SAVE_Y"
wait_for "Snum to be stored" setting_is Snum 2
expect_setting Spra 全部字根
order=$(setting Sitem)
[[ $order =~ ^a[123]\.png\|a[123]\.png\|a[123]\.png\|$ ]] || fail "Sitem is '$order'"
[[ $(nth 0 "$order") == "$first" && $(nth 1 "$order") == "$second" ]] ||
  fail "Sitem '$order' is not the order shown ($first, then $second)"
third=$(nth 2 "$order")
[[ $third != "$first" && $third != "$second" ]] || fail "Sitem '$order' names a radical twice"
shot saved

step "right key on the collected radical: moves on and uncollects it"
click_at "$CODE_FIELD_X" "$CODE_FIELD_Y" # the button kept the focus
press a
wait_for "$third on screen" shows "$third"
wait_for "Wro to be empty" setting_is Wro ""
press x
wait_for "Wro to hold $third" setting_is Wro "$third|"
shot collected-again

step "drag the window by its title bar"
read -r x y < <(window_position)
xdotool mousemove --window "$window" "$TITLE_X" "$TITLE_Y" mousedown 1 || fail "cannot press on the title bar"
grab_x=$((x + TITLE_X)) grab_y=$((y + TITLE_Y))
for i in 1 2 3 4 5 6; do
  xdotool mousemove "$((grab_x - 25 * i))" "$((grab_y - 20 * i))" || fail "cannot move the mouse"
done
xdotool mouseup 1 || fail "cannot release the mouse"
dragged_x=$((x - 150)) dragged_y=$((y - 120))
moved_to() { [[ $(window_position) == "$dragged_x $dragged_y" ]]; }
wait_for "the window at $dragged_x,$dragged_y" moved_to
wait_for "X to be $dragged_x" setting_is X "$dragged_x"
wait_for "Y to be $dragged_y" setting_is Y "$dragged_y"
shot dragged

step "the close button ends the program with exit code 0"
close_app

step "restart: at the saved position"
start_app
[[ $(window_position) == "$dragged_x $dragged_y" ]] ||
  fail "the window opened at $(window_position), not at the saved $dragged_x $dragged_y"
shot restarted

step "上次进度 resumes with the radical that was on screen when saved"
before=$last_shot
# The list of sets opens as a window of its own.
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" --name '' 2>/dev/null | wc -l; }
windows_before=$(visible_windows)
popup_open() { (($(visible_windows) > windows_before)); }
popup_closed() { (($(visible_windows) == windows_before)); }
click_at "$SETS_X" "$SETS_Y"
wait_for "the set list to open" popup_open
press End # 上次进度 is the last entry
press Return
wait_for "the set list to close" popup_closed
wait_for "Pra to be 上次进度" setting_is Pra 上次进度
wait_for "$second on screen" shows "$second"
shot resumed
same_counters "$second_shot" "$last_shot" || fail "the counters differ from when $second was on screen before"

step "the resumed order goes on as saved"
click_at "$CODE_FIELD_X" "$CODE_FIELD_Y" # the set chooser kept the focus
press a
wait_for "$third on screen" shows "$third"
expect_setting Wro "$third|"
press a
wait_for "$first on screen, the order starting over" shows "$first"
wait_for "Wro to be empty" setting_is Wro ""
expect_setting Sitem "$order"
expect_setting Snum 2
shot resumed-on
window_changed "$before" "$last_shot" || fail "the window looks the same after resuming and moving on"
same_counters "$started_shot" "$last_shot" || fail "the counters differ from the start's, with the first radical on screen"

close_app
rm -rf "$base"
echo "PASS: screenshots in $out"
