#!/usr/bin/env bash
# Installs what is missing, builds Kerudo and runs the whole test suite three
# times: against Qt 5 (build/), against Qt 6 (build-qt6/), and against Qt 5
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/);
# then builds the Debian package, which is Qt 5's, from build/ and checks it;
# then cross-builds the Windows release with its tests and runs them under
# Wine (scripts/test-windows.sh), Qt for MinGW taken from ../shared/toolchains/
# beside the repository when it is there.
# Needs no desktop and no input; stops at the first failure with a non-zero
# exit status. KERUDO_JOBS sets the parallel jobs (default 2).
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
cd -- "$root"
jobs=${KERUDO_JOBS:-2}
started=$SECONDS

step() { printf '\n==> %s (%d s)\n' "$*" $((SECONDS - started)); }

step "Installing missing Debian packages"
scripts/install-deps.sh

step "Building in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERUDO_SANITIZE=OFF -DBUILD_WITH_QT6=OFF
cmake --build build -j "$jobs"

step "Testing build/"
ctest --test-dir build --output-on-failure -j "$jobs"

step "Building in build-qt6/ against Qt 6"
cmake -S . -B build-qt6 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERUDO_SANITIZE=OFF -DBUILD_WITH_QT6=ON
cmake --build build-qt6 -j "$jobs"

# The package and its checks belong to the Qt 5 build.
step "Testing build-qt6/"
ctest --test-dir build-qt6 --output-on-failure -j "$jobs" --exclude-regex '^packaging_'

# Any sanitizer report fails the process that made it: a test, or a tool run
# during the build. The few leaks inside Qt and the system libraries are
# listed, each by its allocation site, in lsan-suppressions.txt.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

step "Building in build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKERUDO_SANITIZE=ON -DBUILD_WITH_QT6=OFF
cmake --build build-sanitize -j "$jobs"

step "Testing build-sanitize/"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

step "Building the Debian package in build/"
rm -f build/kerudo_*.deb
(cd build && cpack -G DEB)
scripts/check-package.sh

# The generators the cross build runs are build/'s.
step "The Windows release and its tests under Wine"
KERUDO_HOST_BUILD=build KERUDO_JOBS=$jobs scripts/test-windows.sh

step "All tests passed and the packages are complete"
