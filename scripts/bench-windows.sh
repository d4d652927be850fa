#!/usr/bin/env bash
# Start-up to the first paint of the Windows build under Wine beside the
# Linux build on the same machine, each against its floor: a bare dialog of
# the main window's size built the same way (bench/floor_main.cpp). Wine's
# own start-up is part of every Windows figure; the wineserver is started
# once beforehand, as a desktop's Windows has its services running.
# Needs build/ (the Linux tree, with its benchmarks) and build-windows/ (the
# cross build with its benchmarks: KERUDO_WINDOWS_TESTS=ON
# scripts/build-windows.sh). KERUDO_BENCH_RUNS sets the runs (default 30).
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
cd -- "$root"
runs=${KERUDO_BENCH_RUNS:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/kerudo-bench-windows.XXXXXX")
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

# Each program beside its libraries, in a folder of its own.
mkdir -p "$work/linux" "$work/windows"
cp build/bench/kerudo_firstpaint build/bench/floor_firstpaint "$work/linux/"
cp -r build/src/字根库 "$work/linux/"
cp -r build-windows/stage/Kerudo/. "$work/windows/"
cp build-windows/bench/kerudo_firstpaint.exe build-windows/bench/floor_firstpaint.exe "$work/windows/"

scripts/lib/wine-prefix.sh "$work/prefix" >/dev/null
source scripts/lib/wine-env.sh
export WINEPREFIX=$work/prefix
export LC_ALL=C.UTF-8 LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

measure() {
  wineserver -p
  (cd "$work/windows" && hyperfine --warmup 3 --runs "$runs" --export-json "$work/times.json" \
     -n "floor, Linux" "$work/linux/floor_firstpaint" \
     -n "kerudo, Linux" "$work/linux/kerudo_firstpaint" \
     -n "floor, Wine" "wine floor_firstpaint.exe" \
     -n "kerudo, Wine" "wine kerudo_firstpaint.exe")
}
export -f measure
export work runs
scripts/lib/xvfb.sh bash -c measure

python3 - "$work/times.json" <<'PY'
import json, statistics, sys
results = {r["command"]: statistics.median(r["times"]) * 1000 for r in json.load(open(sys.argv[1]))["results"]}
for name, ms in results.items():
    print(f"{name}: {ms:.0f} ms (median)")
print(f"kerudo, Wine / Linux: {results['kerudo, Wine'] / results['kerudo, Linux']:.2f} x")
print(f"floor, Wine / Linux: {results['floor, Wine'] / results['floor, Linux']:.2f} x")
print(f"kerudo / floor, Linux: {results['kerudo, Linux'] / results['floor, Linux']:.2f} x; "
      f"Wine: {results['kerudo, Wine'] / results['floor, Wine']:.2f} x")
PY
