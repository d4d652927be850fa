#!/usr/bin/env bash
# wine-prefix.sh FOLDER
# Makes a fresh 64-bit Wine prefix in FOLDER for running Kerudo and its tests:
# a CJK font in its Fonts folder, and the names Windows' own Chinese fonts
# go by (the style sheets ask for 微软雅黑 and SimSun) mapped to it. Whatever
# was in FOLDER before is removed. Runs wineboot without a display.
# Use the prefix with: WINEPREFIX=FOLDER WINEARCH=win64 WINEDEBUG=-all wine ...
set -euo pipefail

prefix=$1
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
[[ -r $font ]] || { echo "wine-prefix: $font is missing (fonts-wqy-microhei)" >&2; exit 1; }

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer dialogs: Kerudo needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -k 2>/dev/null || true
rm -rf "$prefix"
mkdir -p "$prefix"
env -u DISPLAY wineboot --init >/dev/null 2>&1
wineserver -w

cp "$font" "$prefix/drive_c/windows/Fonts/wqy-microhei.ttc"
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for name in "Microsoft YaHei" "微软雅黑" "SimSun" "宋体" "NSimSun" "SimHei" "黑体" \
            "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI" "Arial"; do
  env -u DISPLAY wine reg add "$key" /v "$name" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
done
wineserver -w
