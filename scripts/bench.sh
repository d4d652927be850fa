#!/bin/sh
# Runs the benchmarks of bench/ on a Release build and prints their figures.
# Timing never makes it fail; bench/README.md records what it printed.
#
#   scripts/bench.sh [startup|practice|record|statistics|export|map|all|learning]     (default: all)
#
# learning, the simulated learners, is not part of all: it takes about
# twelve minutes of processor time, spread over a process per core
# (KERUDO_BENCH_JOBS sets how many). KERUDO_BENCH_LEARNERS (全部字根), KERUDO_BENCH_ENTRY_LEARNERS (常用字500) and
# KERUDO_BENCH_SENSITIVITY_LEARNERS set its learners (default: 200, 200, 10).
#
# KERUDO_BENCH_BUILD names the build folder (default: build-bench),
# KERUDO_BENCH_RUNS the hyperfine runs per command (default: 40), KERUDO_JOBS
# the parallel jobs of its build (default: one per core).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${KERUDO_BENCH_BUILD:-$root/build-bench}
runs=${KERUDO_BENCH_RUNS:-40}
what=${1:-all}
build_jobs=${KERUDO_JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ "$what" = learning ]; then
    # The simulation needs its own program and the bundled 五笔86 alone.
    cmake --build "$build" -j "$build_jobs" --target bench_learning >/dev/null
else
    for tool in hyperfine Xvfb python3; do
        command -v "$tool" >/dev/null || { echo "bench.sh needs $tool (apt-get install hyperfine xvfb python3)" >&2; exit 2; }
    done
    [ -x /usr/bin/time ] || { echo "bench.sh needs /usr/bin/time (apt-get install time)" >&2; exit 2; }
    cmake --build "$build" -j "$build_jobs" --target kerudo_firstpaint floor_firstpaint floor_chinese_firstpaint \
        floor_form_firstpaint kerudo_radical_library bench_makelibrary bench_practice bench_record bench_statistics \
        bench_export bench_map >/dev/null
fi

work=$(mktemp -d)
runtime=
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work" ${runtime:+"$runtime"}
}
trap cleanup EXIT INT TERM

# A desktop's runtime folder is a tmpfs (/run/user/ID), where the one-copy
# lock costs no disk sync; /dev/shm stands in for it where there is one.
runtime_parent=/dev/shm
[ -d "$runtime_parent" ] && [ -w "$runtime_parent" ] || runtime_parent=$work
runtime=$(mktemp -d "$runtime_parent/kerudo-bench-runtime.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

# Median of the peak resident set sizes of several runs, in KiB.
peak_rss() {
    for _ in 1 2 3 4 5 6 7 8 9 10 11; do
        /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
    done | sort -n | sed -n 6p
}

# The program and its three floors: a bare dialog of the main window's size,
# the same dialog with one Chinese label, which makes Qt load the CJK
# fallback font as the program's form does, and the practice form's own
# widgets in the toolkit's style. hyperfine times each command's runs in one
# block, where a change of load would fall on one command only; short
# rounds, each in another order, keep the four side by side in time.
startup_on() {
    platform=$1
    echo "== start-up to first paint, $platform (QT_QPA_PLATFORM=$QT_QPA_PLATFORM)"
    floor=$work/app/floor_firstpaint
    chinese=$work/app/floor_chinese_firstpaint
    form=$work/app/floor_form_firstpaint
    kerudo=$work/app/kerudo_firstpaint
    per_round=4
    rounds=$(( (runs + per_round - 1) / per_round ))
    (cd "$work/run" && hyperfine -N --warmup 5 --runs 2 "$floor" "$chinese" "$form" "$kerudo" >/dev/null 2>&1) \
        || { echo "hyperfine failed warming up" >&2; exit 1; }
    round=0
    while [ $round -lt $rounds ]; do
        case $(( round % 4 )) in
        0) set -- -n floor "$floor" -n floor-zh "$chinese" -n form "$form" -n kerudo "$kerudo" ;;
        1) set -- -n floor-zh "$chinese" -n form "$form" -n kerudo "$kerudo" -n floor "$floor" ;;
        2) set -- -n form "$form" -n kerudo "$kerudo" -n floor "$floor" -n floor-zh "$chinese" ;;
        3) set -- -n kerudo "$kerudo" -n floor "$floor" -n floor-zh "$chinese" -n form "$form" ;;
        esac
        # Its warnings that a round's first run was slower are no news here.
        (cd "$work/run" && hyperfine -N --runs "$per_round" --export-json "$work/$platform.$round.json" "$@" >/dev/null 2>&1) \
            || { echo "hyperfine failed in round $round: $*" >&2; exit 1; }
        round=$((round + 1))
    done
    floor_rss=$(cd "$work/run" && peak_rss "$floor")
    chinese_rss=$(cd "$work/run" && peak_rss "$chinese")
    form_rss=$(cd "$work/run" && peak_rss "$form")
    kerudo_rss=$(cd "$work/run" && peak_rss "$kerudo")
    python3 - "$work" "$platform" "$rounds" "$floor_rss" "$chinese_rss" "$form_rss" "$kerudo_rss" <<'PY'
import json, statistics, sys
work, platform, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
names = ["floor", "floor-zh", "form", "kerudo"]
rss = dict(zip(names, (int(kib) for kib in sys.argv[4:8])))
times = {name: [] for name in names}
# hyperfine gives the processor time of a round as a mean only; every
# round has the same number of runs, so the mean of the means is fair.
cpu = {name: [] for name in names}
floors = {"floor": "no-text", "floor-zh": "Chinese", "form": "form"}
round_ratios = {floor: {"kerudo": [], "form": []} for floor in floors}
for round in range(rounds):
    results = {r["command"]: r for r in json.load(open(f"{work}/{platform}.{round}.json"))["results"]}
    for name in names:
        times[name] += results[name]["times"]
        cpu[name].append(results[name]["user"] + results[name]["system"])
    for floor in floors:
        for name in ("kerudo", "form"):
            round_ratios[floor][name].append(results[name]["median"] / results[floor]["median"])
median = {name: statistics.median(times[name]) for name in names}
cpu = {name: statistics.mean(cpu[name]) for name in names}
for name, label in zip(names, ["floor, no text", "floor, Chinese", "floor, form", "kerudo"]):
    print(f"{label:15} median {median[name] * 1000:7.1f} ms  (min {min(times[name]) * 1000:6.1f}, "
          f"{len(times[name])} runs)  user+sys {cpu[name] * 1000:6.1f} ms  peak RSS {rss[name] / 1024:5.1f} MiB")
for name, floor in (("kerudo", "floor"), ("kerudo", "floor-zh"), ("kerudo", "form"), ("form", "floor-zh")):
    spread = ""
    if rounds > 1:
        low, _, high = statistics.quantiles(round_ratios[floor][name], n=4)
        spread = f"(rounds' quartiles {low:.2f}-{high:.2f})  "
    print(f"{name} / {floors[floor]} floor  {median[name] / median[floor]:.3f}x time {spread}"
          f"{cpu[name] / cpu[floor]:.3f}x user+sys  {(rss[name] - rss[floor]) / 1024:+.1f} MiB peak RSS")
PY
}

# Instructions of each start-up, counted by callgrind: unlike the times they
# do not move with the machine's load. Without a session bus, D-Bus forks a
# child to look for one, which callgrind counts apart; the largest count is
# the program's own.
instructions_on() {
    command -v valgrind >/dev/null || { echo "instructions: valgrind is not installed"; return 0; }
    for program in floor_firstpaint floor_chinese_firstpaint floor_form_firstpaint kerudo_firstpaint; do
        (cd "$work/run" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$work/app/$program" 2>&1 >/dev/null) |
            sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' | sort -n | tail -n 1
    done | python3 -c '
import sys
floor, chinese, form, kerudo = (int(line) / 1e6 for line in sys.stdin)
print(f"instructions: floor {floor:.1f} M, Chinese {chinese:.1f} M, form {form:.1f} M, kerudo {kerudo:.1f} M; "
      f"kerudo / Chinese {kerudo / chinese:.3f}x, kerudo / form {kerudo / form:.3f}x, form / Chinese {form / chinese:.3f}x")'
}

startup() {
    # The program looks for its libraries beside the executable and for its
    # settings in the working folder, which stays empty: built-in settings.
    mkdir -p "$work/app" "$work/run"
    cp "$build/bench/kerudo_firstpaint" "$build/bench/floor_firstpaint" "$build/bench/floor_chinese_firstpaint" \
        "$build/bench/floor_form_firstpaint" "$work/app/"
    if [ -d "$build/src/字根库" ]; then
        cp -r "$build/src/字根库" "$work/app/字根库"
        echo "libraries: the drawn 五笔86 and 仓颉 ($(find "$work/app/字根库" -type f | wc -l) pictures)"
    else
        "$build/bench/bench_makelibrary" "$work/app/字根" 25
        echo "library: 3 generated sets of 25 pictures (no drawn libraries in $build/src)"
    fi

    QT_QPA_PLATFORM=offscreen
    export QT_QPA_PLATFORM
    startup_on offscreen
    instructions_on

    # -noreset: without it Xvfb resets after each client and compiles its
    # keymap again for the next one, 0.4 s that no desktop charges.
    # -dpi 96: Xvfb's own 100 DPI would make Qt 5 scale the program, which
    # asks for high-DPI scaling, to 104 % with unhinted glyphs, and the floors
    # not at all; a desktop at 100 % says 96 DPI.
    display=:$(( $$ % 400 + 100 ))
    Xvfb "$display" -screen 0 1920x1080x24 -dpi 96 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    i=0
    while [ ! -e "/tmp/.X11-unix/X${display#:}" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    # Neither program draws with OpenGL; Xvfb's software GLX would load LLVM
    # into both, adding 0.5 s and 50 MiB that no desktop driver costs.
    QT_QPA_PLATFORM=xcb DISPLAY=$display QT_XCB_GL_INTEGRATION=none
    export QT_QPA_PLATFORM DISPLAY QT_XCB_GL_INTEGRATION
    startup_on xvfb
    instructions_on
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

# 导出… on a million answers, the window repainting every 16 ms meanwhile.
exporting() {
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$build/bench/bench_export")
}

# Opening the radical map of a generated library of 1,000 radicals, and
# moving its highlight.
map() {
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$build/bench/bench_map")
}

# Simulated learners practising 全部字根 and 常用字500 of the bundled 五笔86;
# their records and settings live in temporary folders on the tmpfs, one
# learner at a time in each of the processes bench_learning starts.
learning() {
    (cd "$work" && TMPDIR=$runtime "$build/bench/bench_learning" "${KERUDO_BENCH_LEARNERS:-200}" \
        "${KERUDO_BENCH_ENTRY_LEARNERS:-200}" "${KERUDO_BENCH_SENSITIVITY_LEARNERS:-10}")
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(uname -r)"
case $what in
startup) startup ;;
practice) practice ;;
record) record ;;
statistics) statistics ;;
export) exporting ;;
map) map ;;
learning) learning ;;
all) startup; practice; record; statistics; exporting; map ;;
*) echo "usage: $0 [startup|practice|record|statistics|export|map|all|learning]" >&2; exit 2 ;;
esac
