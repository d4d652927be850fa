#!/usr/bin/env bash
# wine-ctest.sh [CTEST ARGS...]
# Runs tests of the cross build (build-windows/, or KERUDO_BUILD_WINDOWS)
# under Wine on a private X server, as scripts/test-windows.sh does, without
# building anything first: for trying one test while mending it, e.g.
#   cmake --build build-windows --target tst_textwindow
#   scripts/wine-ctest.sh -R '^tst_textwindow$'
# The Wine prefix is made when there is none yet; --fresh makes it anew. A
# test listed in tests/windows.cmake as left out under Wine runs once it
# leaves that list.
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
cd -- "$root"
cross=${KERUDO_BUILD_WINDOWS:-build-windows}
[[ -f $cross/CTestTestfile.cmake ]] || { echo "wine-ctest: no tests in $cross/ (scripts/build-windows.sh with KERUDO_WINDOWS_TESTS=ON)" >&2; exit 1; }
source scripts/lib/wine-tests-env.sh
trap wine_tests_stop EXIT

if [[ ${1:-} == --fresh ]]; then
  shift
  rm -rf "$cross/wine"
fi
if [[ ! -d $KERUDO_WINE_PREFIX.pristine ]]; then
  rm -rf "$cross/wine"
  scripts/lib/wine-prefix.sh "$KERUDO_WINE_PREFIX"
  cp -a "$KERUDO_WINE_PREFIX" "$KERUDO_WINE_PREFIX.pristine"
fi
scripts/lib/xvfb.sh ctest --test-dir "$cross" --output-on-failure --timeout 180 "$@"
