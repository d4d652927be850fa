#!/usr/bin/env bash
# Checks the Debian package that cpack built: its control fields, the
# ownership and modes of its files, and the installed layout (the program with
# its radical libraries, their character sets and split tables, the launcher,
# the desktop entry, the icons and the AppStream metadata).
#   scripts/check-package.sh [PACKAGE.deb]    (default: the one in build/)
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
app_id=io.github.kerudo.Kerudo
# Each bundled library with the number of its picture sets + character
# sets + the least number of its texts.
libraries="五笔86=6+9+20,仓颉=6+3+20"

if (( $# > 0 )); then
  deb=$1
else
  shopt -s nullglob
  debs=("$root"/build/kerudo_*.deb)
  shopt -u nullglob
  if (( ${#debs[@]} != 1 )); then
    echo "check-package: expected one build/kerudo_*.deb, found ${#debs[@]}; run cpack -G DEB in build/ first" >&2
    exit 1
  fi
  deb=${debs[0]}
fi
echo "Checking $deb"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kerudo-deb.XXXXXX")
trap 'rm -rf -- "$tmp"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
  local value
  value=$(field "$1")
  if [[ $value == "$2" ]]; then ok "$1: $value"; else fail "$1 is '$value', expected '$2'"; fi
}
version=$(sed -n 's/^project(Kerudo VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
expect_field Package kerudo
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section education
expect_field Maintainer "Kerudo developers <kerudo@users.noreply.github.com>"
depends=$(field Depends)
# The package names of Depends, without versions and alternatives marks.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed -e 's/(.*//' -e 's/[[:space:]]//g')
for needed in libqt5widgets5 libqt5gui5 libqt5core5a libqt5sql5-sqlite libqt5printsupport5 libqt5multimedia5 libc6 libstdc++6 \
  fonts-wqy-microhei fonts-noto-cjk; do
  if grep -qxF -- "$needed" <<<"$depends_names"; then
    ok "depends on $needed"
  else
    fail "Depends lacks $needed: $depends"
  fi
done
if grep -qw libqt5multimedia5-plugins <<<"$(field Recommends)"; then
  ok "recommends libqt5multimedia5-plugins"
else
  fail "Recommends lacks libqt5multimedia5-plugins: $(field Recommends)"
fi
[[ -n $(field Description) ]] || fail "no Description"

# Every entry belongs to root and lies under /usr; directories and programs
# (those in bin and the program itself) are 0755, everything else 0644.
listing=$(dpkg-deb --contents "$deb")
if awk '$2 != "root/root" { bad = 1 } END { exit !bad }' <<<"$listing"; then
  fail "entries not owned by root/root: $(awk '$2 != "root/root"' <<<"$listing")"
fi
if awk '$NF != "./" && $NF !~ /^\.\/usr\// { bad = 1 } END { exit !bad }' <<<"$listing"; then
  fail "entries outside /usr: $(awk '$NF != "./" && $NF !~ /^\.\/usr\//' <<<"$listing")"
fi

dpkg-deb --extract "$deb" "$tmp/root"
usr=$tmp/root/usr
for program in "$usr/bin/kerudo" "$usr/lib/kerudo/kerudo"; do
  mode=$(stat -c %a -- "$program" 2>/dev/null || echo missing)
  [[ $mode == 755 ]] || fail "${program#"$tmp/root"} has mode $mode, expected 755"
done
odd=$(find "$tmp/root" \( -type d ! -perm 755 \) -o \
  \( -type f ! -perm 644 ! -path "$usr/bin/*" ! -path "$usr/lib/kerudo/kerudo" \) -print \
  -o \( -type f -path "$usr/bin/*" ! -perm 755 \) -print)
[[ -z $odd ]] || fail "unexpected modes: ${odd//"$tmp/root"/}"

for binary in kerudo kerudo-sound.so; do
  if file -b -- "$usr/lib/kerudo/$binary" | grep -q ', stripped'; then
    ok "$binary is stripped"
  else
    fail "$binary is not stripped: $(file -b -- "$usr/lib/kerudo/$binary")"
  fi
done
if grep -qF -- "$root" "$usr/bin/kerudo"; then
  fail "the launcher names the build folder $root"
fi

# The copyright file names the licence of every kind of bundled data.
copyright=$usr/share/doc/kerudo/copyright
for files in '字根库/五笔86/*.txt' '字根库/仓颉/*.txt' '字根库/*/*.text'; do
  if grep -qF -- "Files: lib/kerudo/$files" "$copyright" 2>/dev/null; then
    ok "copyright names $files"
  else
    fail "the copyright file does not name lib/kerudo/$files"
  fi
done
grep -qx 'License: GPL-3.0+' "$copyright" 2>/dev/null || fail "the copyright file lacks the GPL-3.0+ of the texts"

"$root/packaging/tests/check-layout.sh" "$usr" bin lib/kerudo share "$app_id" "$libraries" \
  || fail "the installed layout is incomplete"
if appstreamcli validate-tree --no-net --strict "$tmp/root" >"$tmp/validate.log" 2>&1; then
  ok "AppStream metadata of the installed tree"
else
  fail "appstreamcli validate-tree: $(cat "$tmp/validate.log")"
fi

if (( failures > 0 )); then
  echo "check-package: $failures problem(s) in $deb" >&2
  exit 1
fi
echo "check-package: $deb is complete"
