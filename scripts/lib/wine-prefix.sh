#!/usr/bin/env bash
# wine-prefix.sh FOLDER
# Makes a fresh 64-bit Wine prefix in FOLDER for running Kerudo and its tests:
# a CJK font in its Fonts folder, the names Windows' own Chinese fonts go by
# (the style sheets ask for 微软雅黑 and SimSun) mapped to it, and windows
# that no window manager manages. Whatever was in FOLDER before is removed.
# Runs wineboot without a display.
# Use the prefix with: WINEPREFIX=FOLDER WINEARCH=win64 WINEDEBUG=-all wine ...
#
# Exits with 75 when Wine itself cannot boot an empty prefix on this machine
# (twice, each boot bounded): what Wine printed is shown, and a caller may
# tell that apart from a fault of the project's.
set -euo pipefail

prefix=$1
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
[[ -r $font ]] || { echo "wine-prefix: $font is missing (fonts-wqy-microhei)" >&2; exit 1; }

source "$(dirname -- "${BASH_SOURCE[0]}")/wine-env.sh"
export WINEPREFIX=$prefix
log=$prefix.boot.log
# Wine waits five minutes for a new prefix's first boot and then fails with
# "could not load kernel32.dll" (exit 53); a boot that hangs past that is cut.
readonly BOOT_SECONDS=${KERUDO_WINE_BOOT_SECONDS:-360}

boot() {
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
  mkdir -p "$prefix"
  WINEDEBUG=fixme-all timeout -k 10 "$BOOT_SECONDS" env -u DISPLAY wineboot --init >"$log" 2>&1 \
    && timeout -k 10 60 wineserver -w \
    && [[ -f $prefix/drive_c/windows/system32/kernel32.dll ]] \
    && timeout -k 10 60 env -u DISPLAY wine cmd /c exit 0 >>"$log" 2>&1
}

report() {
  echo "wine-prefix: Wine did not boot $prefix (attempt $1). What it printed:" >&2
  tail -n 40 "$log" | sed 's/^/  | /' >&2
  echo "wine-prefix: Wine's processes still running:" >&2
  ps -eo pid,etime,args | grep -E '[w]ineserver|[.]ex[e]' | sed 's/^/  | /' >&2 || true
  wineserver -k 2>/dev/null || true
}

booted=false
for attempt in 1 2; do
  if boot; then booted=true; break; fi
  report "$attempt"
done
$booted || exit 75

cp "$font" "$prefix/drive_c/windows/Fonts/wqy-microhei.ttc"
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for name in "Microsoft YaHei" "微软雅黑" "SimSun" "宋体" "NSimSun" "SimHei" "黑体" \
            "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI" "Arial"; do
  env -u DISPLAY wine reg add "$key" /v "$name" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
done
# The tests' X server has no window manager: Wine would wait two seconds for
# one to confirm every window it hides.
env -u DISPLAY wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w
