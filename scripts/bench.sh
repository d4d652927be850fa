#!/bin/sh
# Runs the benchmarks of bench/ on a Release build and prints their figures.
# Timing never makes it fail; bench/README.md records what it printed.
#
#   scripts/bench.sh [startup|practice|record|statistics|map|all]     (default: all)
#
# KERUDO_BENCH_BUILD names the build folder (default: build-bench),
# KERUDO_BENCH_RUNS the hyperfine runs per command (default: 40).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${KERUDO_BENCH_BUILD:-$root/build-bench}
runs=${KERUDO_BENCH_RUNS:-40}
what=${1:-all}

for tool in hyperfine Xvfb python3; do
    command -v "$tool" >/dev/null || { echo "bench.sh needs $tool (apt-get install hyperfine xvfb python3)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "bench.sh needs /usr/bin/time (apt-get install time)" >&2; exit 2; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target kerudo_firstpaint floor_firstpaint bench_makelibrary bench_practice bench_record bench_statistics bench_map >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Median of the peak resident set sizes of several runs, in KiB.
peak_rss() {
    for _ in 1 2 3 4 5 6 7 8 9 10 11; do
        /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
    done | sort -n | sed -n 6p
}

startup_on() {
    platform=$1
    echo "== start-up to first paint, $platform (QT_QPA_PLATFORM=$QT_QPA_PLATFORM)"
    (cd "$work/run" && hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/$platform.json" \
        -n floor "$work/app/floor_firstpaint" -n kerudo "$work/app/kerudo_firstpaint" >/dev/null)
    floor_rss=$(cd "$work/run" && peak_rss "$work/app/floor_firstpaint")
    kerudo_rss=$(cd "$work/run" && peak_rss "$work/app/kerudo_firstpaint")
    python3 - "$work/$platform.json" "$floor_rss" "$kerudo_rss" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
floor, kerudo = results["floor"], results["kerudo"]
floor_rss, kerudo_rss = int(sys.argv[2]), int(sys.argv[3])
print(f"floor   median {floor['median'] * 1000:7.1f} ms  (min {floor['min'] * 1000:.1f})  peak RSS {floor_rss / 1024:6.1f} MiB")
print(f"kerudo  median {kerudo['median'] * 1000:7.1f} ms  (min {kerudo['min'] * 1000:.1f})  peak RSS {kerudo_rss / 1024:6.1f} MiB")
print(f"ratio   {kerudo['median'] / floor['median']:.2f}x time, {(kerudo_rss - floor_rss) / 1024:+.1f} MiB peak RSS")
PY
}

startup() {
    # The program looks for its library beside the executable and for its
    # settings in the working folder, which stays empty: built-in settings.
    mkdir -p "$work/app" "$work/run"
    cp "$build/bench/kerudo_firstpaint" "$build/bench/floor_firstpaint" "$work/app/"
    if [ -d "$build/src/字根" ]; then
        cp -r "$build/src/字根" "$work/app/字根"
        echo "library: the drawn sample library ($(find "$work/app/字根" -type f | wc -l) pictures)"
    else
        "$build/bench/bench_makelibrary" "$work/app/字根" 25
        echo "library: 3 generated sets of 25 pictures (no drawn sample library in $build/src)"
    fi

    QT_QPA_PLATFORM=offscreen
    export QT_QPA_PLATFORM
    startup_on offscreen

    # -noreset: without it Xvfb resets after each client and compiles its
    # keymap again for the next one, 0.4 s that no desktop charges.
    display=:$(( $$ % 400 + 100 ))
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    i=0
    while [ ! -e "/tmp/.X11-unix/X${display#:}" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    # Neither program draws with OpenGL; Xvfb's software GLX would load LLVM
    # into both, adding 0.5 s and 50 MiB that no desktop driver costs.
    QT_QPA_PLATFORM=xcb DISPLAY=$display QT_XCB_GL_INTEGRATION=none
    export QT_QPA_PLATFORM DISPLAY QT_XCB_GL_INTEGRATION
    startup_on xvfb
    kill "$xvfb_pid"
    xvfb_pid=
}

practice() {
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$build/bench/bench_practice")
}

# The record lives where QTemporaryDir puts it, like the settings file.
record() {
    (cd "$work" && "$build/bench/bench_record")
}

# Opening the statistics window on a million answers; the record is generated
# first, in a temporary folder.
statistics() {
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$build/bench/bench_statistics")
}

# Opening the radical map of a generated library of 1,000 radicals, and
# moving its highlight.
map() {
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$build/bench/bench_map")
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(uname -r)"
case $what in
startup) startup ;;
practice) practice ;;
record) record ;;
statistics) statistics ;;
map) map ;;
all) startup; practice; record; statistics; map ;;
*) echo "usage: $0 [startup|practice|record|statistics|map|all]" >&2; exit 2 ;;
esac
