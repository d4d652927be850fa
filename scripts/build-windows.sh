#!/usr/bin/env bash
# Makes the Windows release on Debian 12: cross-builds kerudo.exe with
# MinGW-w64 and writes into dist/
#   Kerudo-<version>-setup.exe   a per-user NSIS installer (no administrator)
#   Kerudo-<version>-win64.zip   the same program as a portable folder
# Installs what it needs (scripts/windows-packages.txt). Both files are made
# under temporary names and renamed at the end: an interrupted run leaves no
# half-made release under its final name.
#
# Qt for MinGW: KERUDO_MINGW_QT names a prefix, or a tarball whose SHA-256 is
# checked against the SHA256SUMS beside it; without it ../shared/toolchains/
# beside the repository is used when it is there, else Qt is built from
# Debian's source packages (scripts/build-qt-mingw.sh, about 40 minutes on 2
# cores) into a cache keyed by the Debian versions.
#
# Environment: KERUDO_JOBS (parallel jobs, default 2), KERUDO_CACHE (default
# ~/.cache/kerudo), KERUDO_WINDOWS_TESTS=ON to build the tests as well
# (scripts/test-windows.sh runs them), KERUDO_BUILD_WINDOWS (the cross build
# folder, default build-windows), KERUDO_HOST_BUILD (the native build whose
# generators run during the cross build, default build-windows-host).
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
cd -- "$root"
jobs=${KERUDO_JOBS:-2}
cache=${KERUDO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kerudo}
cross=${KERUDO_BUILD_WINDOWS:-build-windows}
host=${KERUDO_HOST_BUILD:-build-windows-host}
tests=${KERUDO_WINDOWS_TESTS:-OFF}
started=$SECONDS
mingw=x86_64-w64-mingw32

step() { printf '\n==> build-windows: %s (%d s)\n' "$*" $((SECONDS - started)); }
fail() { echo "build-windows: $*" >&2; exit 1; }

step "Installing missing Debian packages"
scripts/install-deps.sh debian windows

version=$(sed -n 's/^project(Kerudo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n $version ]] || fail "no version in CMakeLists.txt"

# --- Qt for MinGW ------------------------------------------------------------
# A tarball is unpacked once into the cache, under its checksum.
unpack_qt() {
  local tarball=$1 sums sum folder
  sums=$(dirname -- "$tarball")/SHA256SUMS
  [[ -r $sums ]] || fail "$sums is missing: the tarball's SHA-256 cannot be checked"
  (cd -- "$(dirname -- "$tarball")" && grep " $(basename -- "$tarball")\$" SHA256SUMS | sha256sum --check --quiet -) \
    || fail "$tarball does not match its SHA-256 in $sums"
  sum=$(sha256sum "$tarball" | cut -c1-16)
  folder=$cache/qt-mingw-$sum
  if [[ ! -f $folder/.complete ]]; then
    rm -rf "$folder" "$folder.part"
    mkdir -p "$folder.part"
    tar -xJf "$tarball" -C "$folder.part" --strip-components=1
    touch "$folder.part/.complete"
    mv "$folder.part" "$folder"
  fi
  qt=$folder
}

step "Finding Qt for MinGW"
shared_qt=$root/../shared/toolchains/qt-5.15.8-mingw-w64-x86_64.tar.xz
if [[ -n ${KERUDO_MINGW_QT:-} ]]; then
  if [[ -d $KERUDO_MINGW_QT ]]; then qt=$(cd -- "$KERUDO_MINGW_QT" && pwd)
  else unpack_qt "$(realpath -- "$KERUDO_MINGW_QT")"; fi
elif [[ -r $shared_qt ]]; then
  unpack_qt "$(realpath -- "$shared_qt")"
else
  qt_version=$(dpkg-query -W -f='${Version}' libqt5core5a)
  mm_version=$(dpkg-query -W -f='${Version}' libqt5multimedia5)
  qt=$cache/qt-mingw-${qt_version//[:+~]/_}-${mm_version//[:+~]/_}
  if [[ ! -f $qt/.complete ]]; then
    echo "build-windows: building Qt $qt_version for MinGW into $qt (about 40 minutes on 2 cores)"
    rm -rf "$qt"
    WORK=$cache/qt-mingw-work PREFIX=$qt JOBS=$jobs SKIP_APT=1 bash scripts/build-qt-mingw.sh
    touch "$qt/.complete"
  fi
fi
[[ -f $qt/lib/cmake/Qt5/Qt5Config.cmake ]] || fail "$qt holds no Qt 5 for CMake"
echo "build-windows: Qt for MinGW in $qt"

# --- The generators, natively ------------------------------------------------
# A native build folder named by KERUDO_HOST_BUILD (scripts/test.sh's build/)
# is taken as it is configured; the folder of its own is made lean.
step "Building the generators natively in $host/"
if [[ -z ${KERUDO_HOST_BUILD:-} ]]; then
  cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DKERUDO_SANITIZE=OFF -DBUILD_WITH_QT6=OFF -DBUILD_TESTING=OFF >/dev/null
fi
[[ -f $host/CMakeCache.txt ]] || fail "$host is no configured build folder"
cmake --build "$host" -j "$jobs" --target kerudo-imagegen kerudo-tones kerudo-radicals kerudo-charset kerudo-texts

# --- The program, for Windows ------------------------------------------------
step "Cross-building for Windows in $cross/"
cmake -S . -B "$cross" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DKERUDO_HOST_TOOLS="$root/$host/kerudo-host-tools.cmake" \
  -DQt5LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/lib/wine-run.sh" \
  -DKERUDO_SANITIZE=OFF -DBUILD_TESTING="$tests" >/dev/null
if [[ $tests == ON ]]; then
  cmake --build "$cross" -j "$jobs"
else
  cmake --build "$cross" -j "$jobs" --target kerudo_program
fi

# --- The folder that is shipped ----------------------------------------------
step "Gathering the program, Qt and the MinGW runtime"
stage=$cross/stage
folder=$stage/Kerudo
rm -rf "$stage"
cmake --install "$cross" --prefix "$folder" >/dev/null
scripts/lib/deploy-windows.sh "$folder" "$qt"

# --- The zip and the installer -----------------------------------------------
mkdir -p dist
name=Kerudo-$version
zip_part=dist/.$name-win64.zip.part
setup_part=dist/.$name-setup.exe.part
rm -f "$zip_part" "$setup_part"
trap 'rm -f "$root/$zip_part" "$root/$setup_part"' EXIT

step "Zipping the portable folder"
rm -rf "$stage/$name"
mv "$folder" "$stage/$name"
(cd "$stage" && TZ=UTC zip -q -r -X -9 "$root/$zip_part" "$name")

step "Making the installer"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" \
  -DSOURCE="$root/$stage/$name" \
  -DICON="$root/$cross/resources/icons/kerudo.ico" \
  -DOUTFILE="$root/$setup_part" \
  packaging/windows/kerudo.nsi
mv "$stage/$name" "$folder"

mv -f "$zip_part" "dist/$name-win64.zip"
mv -f "$setup_part" "dist/$name-setup.exe"
trap - EXIT
step "Done"
ls -l "dist/$name-setup.exe" "dist/$name-win64.zip"
