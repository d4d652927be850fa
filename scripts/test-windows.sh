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

source scripts/lib/wine-tests-env.sh
# Every wineserver this run started ends with it, however it ends.
trap wine_tests_stop EXIT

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
# Under Wine a window is not always made active when asked: a test that
# fails there runs once more, and fails the run if it fails again.
scripts/lib/xvfb.sh ctest --test-dir "$cross" --output-on-failure -j "$jobs" --timeout 180 --repeat until-pass:2
wine_tests_stop

step "The installer, end to end"
version=$(sed -n 's/^project(Kerudo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
scripts/lib/xvfb.sh tests/windows/e2e-installer.sh "dist/Kerudo-$version-setup.exe" "$root/$cross/wine/e2e"

step "The Windows release passed its tests"
