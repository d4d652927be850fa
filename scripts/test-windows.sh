#!/usr/bin/env bash
# Builds the Windows release with its tests (scripts/build-windows.sh with
# KERUDO_WINDOWS_TESTS=ON) and runs the test suite of the cross build under
# wine64 on a private X server, in a Wine prefix of its own made afresh; then
# the release's end-to-end test: the installer into a fresh prefix, a
# practice there, the uninstaller. Needs no desktop and no input.
# KERUDO_JOBS sets the parallel jobs (default 2); KERUDO_HOST_BUILD is passed
# on to build-windows.sh; KERUDO_WINE_REQUIRED=1 fails the run where Wine
# cannot boot at all, which otherwise only leaves the tests under it out.
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
cd -- "$root"
jobs=${KERUDO_JOBS:-2}
cross=${KERUDO_BUILD_WINDOWS:-build-windows}
started=$SECONDS
step() { printf '\n==> test-windows: %s (%d s)\n' "$*" $((SECONDS - started)); }

KERUDO_WINDOWS_TESTS=ON scripts/build-windows.sh

# Qt's DLLs and plugins, and the MinGW runtime, where the test programs find
# them: they are not copied beside every test.
qt=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$cross/CMakeCache.txt")
winpath() { printf 'Z:%s' "${1//\//\\}"; }
export KERUDO_WINE_PATH="$(winpath "$qt/bin");$(winpath /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(winpath /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH=$(winpath "$qt/plugins")
export KERUDO_WINE_PREFIX=$root/$cross/wine/prefix

# Every wineserver this run started ends with it, however it ends.
stop_wine() {
  local prefix
  for prefix in "$KERUDO_WINE_PREFIX" "$KERUDO_WINE_PREFIX"-tz-*; do
    [[ -d $prefix ]] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  done
}
trap stop_wine EXIT

step "Making a fresh Wine prefix"
rm -rf "$root/$cross/wine"
booted=0
scripts/lib/wine-prefix.sh "$KERUDO_WINE_PREFIX" || booted=$?
# Where Wine itself cannot boot an empty prefix, nothing of Kerudo's can be
# tried under it: that is said plainly, and the run goes on without it
# unless KERUDO_WINE_REQUIRED=1.
if (( booted == 75 )) && [[ ${KERUDO_WINE_REQUIRED:-0} != 1 ]]; then
  step "NOT TESTED under Wine: Wine cannot boot a prefix on this machine (what it printed is above); dist/ was built and packaged"
  exit 0
fi
(( booted == 0 )) || exit "$booted"
# The prefixes of pinned time zones are copied from this one, untouched by
# the tests that run meanwhile.
cp -a "$KERUDO_WINE_PREFIX" "$KERUDO_WINE_PREFIX.pristine"

step "Testing $cross/ under Wine"
# Chinese file names need a UTF-8 locale in Wine's environment.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
# Under Wine a window is not always made active when asked: a test that
# fails there runs once more, and fails the run if it fails again.
scripts/lib/xvfb.sh ctest --test-dir "$cross" --output-on-failure -j "$jobs" --timeout 180 --repeat until-pass:2
stop_wine

step "The installer, end to end"
version=$(sed -n 's/^project(Kerudo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
scripts/lib/xvfb.sh tests/windows/e2e-installer.sh "dist/Kerudo-$version-setup.exe" "$root/$cross/wine/e2e"

step "The Windows release passed its tests"
