#!/usr/bin/env bash
# Checks an installed Kerudo tree (from cmake --install or an unpacked package).
#   check-layout.sh PREFIX BINDIR APPDIR DATADIR APP_ID SET_COUNT [--no-icons]
# BINDIR, APPDIR and DATADIR are relative to PREFIX. SET_COUNT is the number of
# practice sets the sample radical library must hold.
set -euo pipefail

prefix=$1 bindir=$2 appdir=$3 datadir=$4 appid=$5 setcount=$6
icons=yes
[[ ${7:-} == --no-icons ]] && icons=no

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

exe=$prefix/$appdir/kerudo
if [[ -f $exe && -x $exe ]] && file -b -- "$exe" | grep -q '^ELF .*executable'; then
  ok "program $appdir/kerudo"
else
  fail "no executable program at $appdir/kerudo"
fi

launcher=$prefix/$bindir/kerudo
if [[ -f $launcher && -x $launcher ]] && [[ $(head -n 1 -- "$launcher") == '#!/bin/sh' ]]; then
  ok "launcher $bindir/kerudo"
  if sh -n -- "$launcher"; then ok "launcher parses"; else fail "launcher does not parse"; fi
else
  fail "no executable shell launcher at $bindir/kerudo"
fi

# The radical library: a folder of practice sets beside the program, each
# holding radical pictures, the all-radicals set 全部字根 among them.
library=$prefix/$appdir/字根
if [[ -d $library ]]; then
  ok "radical library $appdir/字根"
  mapfile -t sets < <(find "$library" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | LC_ALL=C sort)
  if (( ${#sets[@]} == setcount )); then
    ok "$setcount practice sets: ${sets[*]}"
  else
    fail "expected $setcount practice sets, found ${#sets[@]}: ${sets[*]:-none}"
  fi
  [[ -d $library/全部字根 ]] || fail "the all-radicals set 全部字根 is missing"
  for set in "${sets[@]}"; do
    pictures=$(find "$library/$set" -maxdepth 1 -type f \
      \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.gif' -o -iname '*.bmp' \) | wc -l)
    if (( pictures > 0 )); then
      ok "set $set: $pictures pictures"
    else
      fail "set $set holds no radical pictures"
    fi
  done
else
  fail "no radical library at $appdir/字根"
fi

desktop=$prefix/$datadir/applications/$appid.desktop
if [[ -f $desktop ]]; then
  if out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $out ]]; then
    ok "desktop entry $datadir/applications/$appid.desktop"
  else
    fail "desktop entry does not validate: $out"
  fi
  grep -qx 'Exec=kerudo' "$desktop" || fail "the desktop entry does not start the launcher kerudo"
else
  fail "no desktop entry at $datadir/applications/$appid.desktop"
fi

metainfo=$prefix/$datadir/metainfo/$appid.metainfo.xml
if [[ -f $metainfo ]]; then
  ok "metainfo $datadir/metainfo/$appid.metainfo.xml"
  grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not name the desktop entry $appid.desktop"
else
  fail "no metainfo at $datadir/metainfo/$appid.metainfo.xml"
fi

[[ -f $prefix/$datadir/doc/kerudo/LICENSE ]] || fail "no licence at $datadir/doc/kerudo/LICENSE"

# Every icon must be a PNG of the size its folder names.
if [[ $icons == yes ]]; then
  hicolor=$prefix/$datadir/icons/hicolor
  [[ -f $hicolor/48x48/apps/kerudo.png ]] || fail "no 48x48 icon at $datadir/icons/hicolor/48x48/apps/kerudo.png"
  shopt -s nullglob
  for icon in "$hicolor"/*/apps/kerudo.png; do
    size=${icon#"$hicolor"/}
    size=${size%%/*}
    if file -b -- "$icon" | grep -q "^PNG image data, ${size/x/ x }, "; then
      ok "icon $size"
    else
      fail "icon $size is not a ${size} PNG: $(file -b -- "$icon")"
    fi
  done
  shopt -u nullglob
fi

if (( failures > 0 )); then
  echo "$failures layout problem(s) in $prefix" >&2
  exit 1
fi
echo "layout of $prefix is complete"
