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
      cp -a "$prefix" "$zoned.part"
      mv "$zoned.part" "$zoned"
    fi
  ) 9>"$prefix.lock"
  prefix=$zoned
fi

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH=${KERUDO_WINE_PATH:-}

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
status=0
wine "${args[@]}" || status=$?
cat "$log"
rm -f "$log"
exit "$status"
