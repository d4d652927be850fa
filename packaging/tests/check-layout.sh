#!/usr/bin/env bash
# Checks an installed Kerudo tree (from cmake --install or an unpacked package).
#   check-layout.sh PREFIX BINDIR APPDIR DATADIR APP_ID LIBRARIES [--no-icons]
# BINDIR, APPDIR and DATADIR are relative to PREFIX. LIBRARIES names the
# bundled radical libraries with the number of picture sets each must hold,
# after "+" of character sets (<set>.txt files) and after a second "+" the
# least number of texts (<name>.text files), as "五笔86=6+9+20,仓颉=6+3+20".
# Each library must also hold its split table, 拆分.splits.
set -euo pipefail

prefix=$1 bindir=$2 appdir=$3 datadir=$4 appid=$5 libraries=$6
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

# The sound plugin beside the program, loaded once the learner turns the
# sound on; it carries its tones.
plugin=$prefix/$appdir/kerudo-sound.so
if [[ -f $plugin ]] && file -b -- "$plugin" | grep -q '^ELF .*shared object'; then
  ok "sound plugin $appdir/kerudo-sound.so"
else
  fail "no sound plugin at $appdir/kerudo-sound.so"
fi

launcher=$prefix/$bindir/kerudo
if [[ -f $launcher && -x $launcher ]] && [[ $(head -n 1 -- "$launcher") == '#!/bin/sh' ]]; then
  ok "launcher $bindir/kerudo"
  if sh -n -- "$launcher"; then ok "launcher parses"; else fail "launcher does not parse"; fi
else
  fail "no executable shell launcher at $bindir/kerudo"
fi

# The radical libraries beside the program: 字根库/<library>/<set>, each set
# holding radical pictures, every one with its double-size twin, and the
# all-radicals set 全部字根 among them.
root=$prefix/$appdir/字根库
if [[ -d $root ]]; then
  ok "radical libraries $appdir/字根库"
  IFS=, read -r -a expectations <<<"$libraries"
  for expectation in "${expectations[@]}"; do
    name=${expectation%%=*} counts=${expectation#*=}
    IFS=+ read -r setcount charsetcount textcount <<<"$counts"
    charsetcount=${charsetcount:-0} textcount=${textcount:-0}
    library=$root/$name
    if [[ ! -d $library ]]; then
      fail "no radical library $appdir/字根库/$name"
      continue
    fi
    mapfile -t sets < <(find "$library" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | LC_ALL=C sort)
    if (( ${#sets[@]} == setcount )); then
      ok "$name: $setcount practice sets: ${sets[*]}"
    else
      fail "$name: expected $setcount practice sets, found ${#sets[@]}: ${sets[*]:-none}"
    fi
    [[ -d $library/全部字根 ]] || fail "$name: the all-radicals set 全部字根 is missing"
    # Character sets: entry<TAB>codes lines after their comment lines.
    mapfile -t charsets < <(find "$library" -mindepth 1 -maxdepth 1 -type f -name '*.txt' -printf '%f\n' | LC_ALL=C sort)
    if (( ${#charsets[@]} == charsetcount )); then
      ok "$name: $charsetcount character sets: ${charsets[*]}"
    else
      fail "$name: expected $charsetcount character sets, found ${#charsets[@]}: ${charsets[*]:-none}"
    fi
    for charset in "${charsets[@]}"; do
      entries=$(grep -cv '^#' -- "$library/$charset" || true)
      if (( entries > 0 )) && ! grep -v '^#' -- "$library/$charset" | grep -qvP '^[^\t]+\t[!-~]+( [!-~]+)*$'; then
        ok "$name/$charset: $entries entries"
      else
        fail "$name/$charset holds $entries entries or a line that is not entry<TAB>codes"
      fi
    done
    # The split table: its format line, then character<TAB>radical:key …<TAB>
    # identification key lines.
    splits=$library/拆分.splits
    if [[ ! -f $splits ]]; then
      fail "$name: no split table 拆分.splits"
    elif [[ $(head -n 1 -- "$splits") != '# kerudo-splits 1' ]]; then
      fail "$name/拆分.splits does not start with its format line"
    else
      count=$(grep -cv '^#' -- "$splits" || true)
      if (( count > 0 )) && ! grep -v '^#' -- "$splits" | grep -qvP '^[^\t]+\t[^\t :]+:[a-z]( [^\t :]+:[a-z])*\t[a-z]?$'; then
        ok "$name/拆分.splits: $count splits"
      else
        fail "$name/拆分.splits holds $count splits or a line that is not a split"
      fi
    fi
    # The course and the verses of its keys, each from its format line on.
    for pair in '课程.course:# kerudo-course 1' '口诀.verses:# kerudo-verses 1'; do
      file=$library/${pair%%:*}
      if [[ -f $file && $(head -n 1 -- "$file") == "${pair#*:}" ]]; then
        ok "$name/${pair%%:*}: $(grep -cv '^#' -- "$file" || true) lines"
      else
        fail "$name: no ${pair%%:*} starting with its format line"
      fi
    done
    # Texts: plain UTF-8 files a learner could have written in any editor.
    mapfile -t texts < <(find "$library" -mindepth 1 -maxdepth 1 -type f -name '*.text' -printf '%f\n' | LC_ALL=C sort)
    if (( ${#texts[@]} >= textcount )); then
      ok "$name: ${#texts[@]} texts (at least $textcount)"
    else
      fail "$name: expected at least $textcount texts, found ${#texts[@]}: ${texts[*]:-none}"
    fi
    for text in "${texts[@]}"; do
      if [[ -s $library/$text ]] && iconv -f UTF-8 -t UTF-8 -- "$library/$text" >/dev/null 2>&1; then
        :
      else
        fail "$name/$text is empty or not UTF-8"
      fi
    done
    for set in "${sets[@]}"; do
      pictures=$(find "$library/$set" -maxdepth 1 -type f -name '*.png' ! -name '*@2x.png' | wc -l)
      twins=$(find "$library/$set" -maxdepth 1 -type f -name '*@2x.png' | wc -l)
      if (( pictures > 0 && twins == pictures )); then
        ok "$name/$set: $pictures pictures, each with its @2x twin"
      else
        fail "$name/$set holds $pictures pictures and $twins @2x pictures"
      fi
    done
  done
else
  fail "no radical libraries at $appdir/字根库"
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
