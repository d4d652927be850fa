#!/usr/bin/env bash
# Compiles the Windows resource script with the MinGW resource compiler and
# checks that it yields the icon group IDI_ICON1 holding one 48x48, 32-bit
# image, the icon every window of the program shows on Windows.
#   check-windows-rc.sh WINDRES RC_FILE
set -euo pipefail
windres=$1 rc=$(readlink -f -- "$2")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kerudo-rc.XXXXXX")
trap 'rm -rf -- "$tmp"' EXIT

# The cross C compiler is usually not installed; the host's preprocessor
# serves, as the script needs no Windows headers.
cd -- "$(dirname -- "$rc")"
"$windres" --preprocessor=gcc --preprocessor-arg=-E --preprocessor-arg=-xc-header \
  --preprocessor-arg=-DRC_INVOKED --include-dir=. \
  -i "$rc" -O coff -o "$tmp/icon.o"
"$windres" -J coff -i "$tmp/icon.o" -O rc -o "$tmp/decompiled.rc"

# The decompiled group lists each image as "width height colors pad", planes,
# bits, bytes, index, with the sizes in octal: \060 is 48.
group=$(sed -n '/^"IDI_ICON1" 14 /,/^END/p' "$tmp/decompiled.rc")
if [[ -z $group ]]; then
  echo "FAIL: $rc declares no icon group IDI_ICON1" >&2
  grep -v '^  0x' "$tmp/decompiled.rc" >&2
  exit 1
fi
if ! grep -q 'Has 1 elements' <<<"$group" \
   || ! grep -qF '"\060\060\000\000", 1, 32,' <<<"$group"; then
  echo "FAIL: IDI_ICON1 is not a single 48x48 32-bit image:" >&2
  echo "$group" >&2
  exit 1
fi
echo "IDI_ICON1: one 48x48 32-bit image"
