#!/usr/bin/env bash
# wine-run.sh PROGRAM [ARGS...]
# Runs a Windows program of the cross build under wine64: ctest's emulator
# (CMAKE_CROSSCOMPILING_EMULATOR). KERUDO_WINE_PREFIX names the Wine prefix
# scripts/lib/wine-prefix.sh made. All programs of one prefix share one
# wineserver and so one time zone, taken from TZ when it starts: a program
# that pins TZ runs in a copy of the prefix of its own zone.
# KERUDO_WINE_PATH lists the folders (Windows paths, ';' between) where the
# DLLs of Qt and of the MinGW runtime lie.
set -euo pipefail

prefix=${KERUDO_WINE_PREFIX:?wine-run: KERUDO_WINE_PREFIX is not set}
if [[ -n ${TZ:-} ]]; then
  zoned=$prefix-tz-${TZ//[^A-Za-z0-9]/_}
  (
    flock 9
    if [[ ! -d $zoned ]]; then
      rm -rf "$zoned.part"
      # Tests write into the prefix while they run: the copy is made from
      # its pristine twin when there is one.
      source=$prefix
      [[ -d $prefix.pristine ]] && source=$prefix.pristine
      cp -a "$source" "$zoned.part"
      mv "$zoned.part" "$zoned"
    fi
  ) 9>"$prefix.lock"
  prefix=$zoned
fi

source "$(dirname -- "${BASH_SOURCE[0]}")/wine-env.sh"
export WINEPREFIX=$prefix
export WINEPATH=${KERUDO_WINE_PATH:-}
# Wine hands no QT_ variable on to a Windows program, only WINEQT_... as
# QT_...: the plugins' folder is passed that way. The platform is not: Qt's
# offscreen platform has no font database on Windows, so the tests run on
# the windows platform, on the private X server, as the program does.
[[ -n ${QT_PLUGIN_PATH:-} ]] && export WINEQT_PLUGIN_PATH=$QT_PLUGIN_PATH

# Without a console window QtTest writes its log to the debugger, and what
# a program writes to the standard streams does not always come through:
# an argument "@log@" names a file that is printed once the program ends.
log=""
args=()
for arg in "$@"; do
  if [[ $arg == *@log@* ]]; then
    [[ -n $log ]] || log=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
    arg=${arg//@log@/"Z:$log"}
  fi
  args+=("$arg")
done
if [[ -z $log ]]; then
  exec wine "${args[@]}"
fi
# Now and then a test program under Wine finishes its tests, writes its
# totals and then never ends (seen with tst_appsettings and tst_namelist,
# every function passed, on a run of eight at once). Once the log is complete the
# program is given a while to end; if it does not, its totals decide.
wine "${args[@]}" &
pid=$!
finished_for=0
while kill -0 "$pid" 2>/dev/null; do
  if grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of' "$log" 2>/dev/null; then
    if (( finished_for >= ${KERUDO_WINE_EXIT_GRACE:-30} )); then
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      cat "$log"
      totals=$(grep -E '^Totals: [0-9]+ passed, [0-9]+ failed' "$log" | tail -n 1)
      rm -f "$log"
      echo "wine-run: the program did not end ${finished_for} s after its tests; its totals: ${totals:-none}" >&2
      [[ $totals =~ ^Totals:\ [0-9]+\ passed,\ 0\ failed ]] && exit 0
      exit 1
    fi
    finished_for=$((finished_for + 1))
  fi
  sleep 1
done
status=0
wait "$pid" || status=$?
cat "$log"
rm -f "$log"
exit "$status"
