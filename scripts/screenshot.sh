#!/usr/bin/env bash
# Regenerates the README's picture docs/screenshot.png (silvery skin, hint on,
# the first radical of the shuffled Wubi 86 library on screen) and one picture per skin in
# docs/skins/, each cropped to the main window, and the main window and the
# about notice at 200 % in docs/hidpi/. Runs on a private X server, so it
# needs no desktop.
#
# With --languages-only it shoots only the main window in traditional
# Chinese and in English, docs/languages/main-zh_TW.png and main-en.png.
#
# usage: scripts/screenshot.sh [--hidpi-only | --languages-only] [BUILD_FOLDER]   (default: build)
# KERUDO_SCALES lists the scale factors to shoot (default 2, which the docs
# show), e.g. KERUDO_SCALES="1.25 1.5 2"; KERUDO_HIDPI_DIR is where those
# pictures go (default docs/hidpi).
# Builds the program there first when it is not up to date. Needs Xvfb,
# xdotool, ImageMagick and perl.
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
hidpi_only=false
languages_only=false
if [[ ${1:-} == --hidpi-only ]]; then
  hidpi_only=true
  shift
elif [[ ${1:-} == --languages-only ]]; then
  languages_only=true
  shift
fi
build=$(realpath -m -- "${1:-$root/build}")
read -r -a scales <<<"${KERUDO_SCALES:-2}"
hidpi_dir=${KERUDO_HIDPI_DIR:-$root/docs/hidpi}
# shellcheck source-path=SCRIPTDIR source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"

readonly SKINS=(white silvery black brown dev blue gray)
# A radical the library must hold; the pictures show whichever comes first.
readonly RADICAL=g王.png
readonly LIBRARY=五笔86
readonly TIMEOUT=60

# Where things sit in the main window, in window coordinates: the form lies
# 39 px down (title bar 33 + spacing 6), its group box 10 px in.
readonly PICTURE_GEOMETRY=100x100+310+59
readonly CODE_FIELD_GEOMETRY=81x28+370+199

for tool in Xvfb xdotool import convert compare perl; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target kerudo -j "$(nproc)"
executable=$build/src/kerudo
library=$build/src/字根库/$LIBRARY/全部字根
$hidpi_only || [[ -f $library/$RADICAL ]] || { echo "screenshot.sh: no $library/$RADICAL" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kerudo-screenshot.XXXXXX")
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
app_pid=""
cleanup() {
  if [[ -n $app_pid ]]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
# Room for the main window at 200 %: 1468 x 670 pixels.
xvfb_start 2560x1600x24

die() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

# wait_until DESCRIPTION COMMAND...: polls until COMMAND succeeds.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + TIMEOUT))
  until "$@"; do
    kill -0 "$app_pid" 2>/dev/null || die "Kerudo ended while waiting for $what"
    ((SECONDS < deadline)) || die "timed out waiting for $what"
    sleep 0.1
  done
}

# Qt's INI files keep characters outside ASCII as \x escapes of their UTF-16
# units; a hex digit right after such an escape is escaped too.
ini_escape() {
  perl -CA -e '
    my $escaped = 0;
    for my $c (split //, $ARGV[0]) {
      if (ord($c) > 0x7e || ($escaped && $c =~ /[0-9a-fA-F]/)) { printf "\\x%x", ord($c); $escaped = 1 }
      else { print $c; $escaped = 0 }
    }' "$1"
}

window=""
find_window() {
  window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Kerudo$' 2>/dev/null | head -n 1)
  [[ -n $window ]]
}

capture() { import -window "$window" "$1"; }

# How many pixels differ between two images (compare exits non-zero when
# any do, which is no error here).
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

picture_changed_from() {
  capture "$work/now.png"
  [[ $(differing "$work/now.png[$PICTURE_GEOMETRY]" "$1[$PICTURE_GEOMETRY]") != 0 ]]
}

some_radical_on_screen() {
  capture "$work/now.png"
  [[ $(convert "$work/now.png" -crop "$PICTURE_GEOMETRY" +repage -format '%k' info:) -gt 1 ]]
}

# shoot SKIN OUTPUT [LANGUAGE]: Kerudo with that skin (and language, else
# the locale's), the hint on and a radical on screen, captured with the text
# cursor shown in the code field.
shoot() {
  local skin=$1 output=$2 language=${3:-}
  local folder=$work/$skin${language:+-$language}
  mkdir -p "$folder/CONFIG"
  printf '[AppConfig]\nStyle=%s\nLib=%s\nPra=%s\nBm=true\n' "$skin" "$(ini_escape "$LIBRARY")" "$(ini_escape 全部字根)" \
    >"$folder/CONFIG/settings.ini"
  [[ -z $language ]] || printf 'Lang=%s\n' "$language" >>"$folder/CONFIG/settings.ini"

  xdotool mousemove 0 0 # no hover highlight anywhere in the window
  (cd "$folder" && QT_QPA_PLATFORM=xcb exec "$executable" >"$folder/kerudo.log" 2>&1) &
  app_pid=$!
  wait_until "the main window" find_window
  timeout "$TIMEOUT" xdotool windowfocus --sync "$window" || die "cannot focus the main window"

  # The order is shuffled: whichever radical comes first is shown.
  wait_until "a radical on screen" some_radical_on_screen

  # The text cursor blinks: of a few captures over more than a blink
  # period, keep the one whose code field is darkest, the cursor drawn.
  local frame best="" best_mean=""
  for frame in 1 2 3 4 5; do
    capture "$work/frame$frame.png"
    local mean
    mean=$(convert "$work/frame$frame.png" -crop "$CODE_FIELD_GEOMETRY" +repage -format '%[fx:mean]' info:)
    if [[ -z $best ]] || perl -e 'exit !($ARGV[0] < $ARGV[1])' "$mean" "$best_mean"; then
      best=$work/frame$frame.png best_mean=$mean
    fi
    sleep 0.3
  done
  [[ $(convert "$best" -format '%k' info:) -gt 2 ]] || die "the capture for $skin is blank"
  mkdir -p "$(dirname -- "$output")"
  convert "$best" -strip "$output"

  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "screenshot.sh: wrote $output"
}

# shoot_scaled FACTOR: the main window with the silvery skin at that scale
# factor, and the about notice opened from it with the keyboard alone: the
# Menu key, then 帮助 and 关于 by arrow keys.
shoot_scaled() {
  local scale=$1 percent
  percent=$(perl -e 'printf "%d", $ARGV[0] * 100 + 0.5' "$scale")
  local folder=$work/scale-$percent
  mkdir -p "$folder/CONFIG"
  printf '[AppConfig]\nStyle=silvery\nLib=%s\nPra=%s\nBm=true\n' "$(ini_escape "$LIBRARY")" "$(ini_escape 全部字根)" \
    >"$folder/CONFIG/settings.ini"

  xdotool mousemove 0 0
  (cd "$folder" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale exec "$executable" >"$folder/kerudo.log" 2>&1) &
  app_pid=$!
  wait_until "the main window" find_window
  timeout "$TIMEOUT" xdotool windowfocus --sync "$window" || die "cannot focus the main window"
  sleep 1 # the first radical and the text cursor
  mkdir -p "$hidpi_dir"
  capture "$work/main.png"
  convert "$work/main.png" -strip "$hidpi_dir/main-$percent.png"

  xdotool key Menu
  sleep 0.5
  xdotool key Down Down Right
  sleep 0.5
  xdotool key Down Down Return
  local notice=""
  notice_shown() {
    notice=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^关于$' 2>/dev/null | head -n 1)
    [[ -n $notice ]]
  }
  wait_until "the about notice" notice_shown
  sleep 0.5
  import -window "$notice" "$work/dialog.png"
  convert "$work/dialog.png" -strip "$hidpi_dir/dialog-$percent.png"

  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "screenshot.sh: wrote $hidpi_dir/main-$percent.png and dialog-$percent.png"
}

if $languages_only; then
  for language in zh_TW en; do
    shoot silvery "$root/docs/languages/main-$language.png" "$language"
  done
  exit 0
fi
if ! $hidpi_only; then
  shoot silvery "$root/docs/screenshot.png"
  for skin in "${SKINS[@]}"; do
    shoot "$skin" "$root/docs/skins/$skin.png"
  done
fi
for scale in "${scales[@]}"; do
  shoot_scaled "$scale"
done
