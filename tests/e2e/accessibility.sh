#!/usr/bin/env bash
# Reads the real program as a screen reader does: over AT-SPI, the desktop's
# accessibility bus. Starts a private D-Bus session with the AT-SPI bus on
# it, starts Kerudo on the bundled libraries in a fresh working folder, and
# lets atspi_client.py check what a screen reader is told while keys are
# typed into the window.
#
# usage: accessibility.sh KERUDO_EXECUTABLE OUTPUT_FOLDER
# Needs DISPLAY (an empty X server, no window manager), dbus-daemon and
# dbus-send, at-spi2-core, xprop, xdotool and Debian's python3 with pyatspi.
# The program's output and the client's go to OUTPUT_FOLDER; on failure the
# working folder is kept as well and its path printed.
set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 KERUDO_EXECUTABLE OUTPUT_FOLDER" >&2
  exit 2
fi
executable=$(realpath -- "$1")
out=$2
: "${DISPLAY:?accessibility.sh needs an X server}"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)

# Every wait polls and ends as soon as its condition holds; these only bound
# a wait that would otherwise never end.
readonly TIMEOUT=20
readonly CLIENT_TIMEOUT=150

# Debian's own interpreter: pyatspi and GObject introspection are packaged
# for it, not for any other python3 on the PATH.
readonly PYTHON=/usr/bin/python3

base=$(mktemp -d "${TMPDIR:-/tmp}/kerudo-atspi.XXXXXX")
app=$base/app
# Sockets and the AT-SPI bus address live here, not in the user's home; the
# settings back end must not write one either.
export XDG_RUNTIME_DIR=$base/runtime
export GSETTINGS_BACKEND=memory
mkdir -m 700 "$XDG_RUNTIME_DIR"
rm -rf "$out"
mkdir -p "$out" "$app"

session_pid="" launcher_pid="" app_pid="" client_pid="" a11y_address=""

# stop PID: ends a process this script started, waiting a bounded time.
stop() {
  local pid=$1
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null
  local deadline=$((SECONDS + 5))
  while kill -0 "$pid" 2>/dev/null && [[ $(ps -o stat= -p "$pid" 2>/dev/null) != Z* ]]; do
    if ((SECONDS >= deadline)); then
      kill -KILL "$pid" 2>/dev/null
      break
    fi
    sleep 0.1
  done
  wait "$pid" 2>/dev/null
  return 0
}

# The process that owns NAME on the AT-SPI bus; empty when none does.
a11y_owner_pid() {
  [[ -n $a11y_address ]] || return 0
  timeout 5 dbus-send --bus="$a11y_address" --dest=org.freedesktop.DBus --print-reply=literal \
    --reply-timeout=2000 /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
    "string:$1" 2>/dev/null | awk '{ print $2 }'
}

cleanup() {
  stop "$client_pid"
  stop "$app_pid"
  # The registry daemon is started by the AT-SPI bus on demand, and the bus
  # itself by the launcher: both are ended here by their process ids.
  stop "$(a11y_owner_pid org.a11y.atspi.Registry)"
  local bus_pids="" pid
  [[ -n $launcher_pid ]] && bus_pids=$(ps -o pid= --ppid "$launcher_pid" 2>/dev/null)
  stop "$launcher_pid"
  for pid in $bus_pids; do stop "$pid"; done
  stop "$session_pid"
  client_pid="" app_pid="" launcher_pid="" session_pid="" a11y_address=""
}

fail() {
  echo "FAIL: $*" >&2
  cleanup
  echo "Kept for inspection: working folder $app, program and bus output in $out" >&2
  exit 1
}

step() { echo "== $*"; }

for tool in dbus-daemon:dbus-daemon dbus-send:dbus-bin xprop:x11-utils xdotool:xdotool; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} not found (Debian package ${tool#*:})"
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null ||
  fail "$PYTHON cannot import pyatspi (Debian packages python3-pyatspi and gir1.2-atspi-2.0)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $candidate ]] && { launcher=$candidate; break; }
done
[[ -n $launcher ]] || fail "no at-spi-bus-launcher (Debian package at-spi2-core)"

trap cleanup EXIT
trap 'exit 143' TERM INT

step "a private D-Bus session"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/session-bus" \
  --print-address=1 >"$base/session-address" 2>"$out/session-bus.log" &
session_pid=$!
deadline=$((SECONDS + TIMEOUT))
until [[ -s $base/session-address ]]; do
  kill -0 "$session_pid" 2>/dev/null || fail "dbus-daemon did not start: $(cat "$out/session-bus.log")"
  ((SECONDS < deadline)) || fail "dbus-daemon printed no address within $TIMEOUT s"
  sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$base/session-address")
export DBUS_SESSION_BUS_ADDRESS

step "the AT-SPI bus on it"
"$launcher" --launch-immediately >"$out/at-spi-bus-launcher.log" 2>&1 &
launcher_pid=$!
# Asked before the launcher owns its name, the session bus would start a
# second launcher of its own, which this script would not know to stop.
launcher_ready() {
  [[ $(timeout 5 dbus-send --session --dest=org.freedesktop.DBus --print-reply=literal --reply-timeout=2000 \
         /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) == *true* ]]
}
deadline=$((SECONDS + TIMEOUT))
until launcher_ready; do
  kill -0 "$launcher_pid" 2>/dev/null || fail "at-spi-bus-launcher ended: $(cat "$out/at-spi-bus-launcher.log")"
  ((SECONDS < deadline)) || fail "at-spi-bus-launcher did not take its name on the session bus within $TIMEOUT s"
  sleep 0.1
done
a11y_address=$(timeout 5 dbus-send --session --dest=org.a11y.Bus --print-reply=literal --reply-timeout=4000 \
                 /org/a11y/bus org.a11y.Bus.GetAddress 2>&1) || fail "the AT-SPI bus gave no address: $a11y_address"
a11y_address=$(tr -d '[:space:]' <<<"$a11y_address")
[[ -n $a11y_address ]] || fail "the AT-SPI bus gave an empty address"
# A desktop session announces the bus on the X root window; the launcher
# does not do it on a bare X server, and Qt looks there as well as on the
# session bus.
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$a11y_address" || fail "cannot set AT_SPI_BUS on the root window"
echo "AT-SPI bus: $a11y_address"

step "the AT-SPI client, listening before the program starts"
library=$(dirname -- "$executable")/字根库/五笔86
[[ -d $library/全部字根 ]] || fail "no bundled library at $library"
# Qt asks which events anyone listens to when it starts, and may miss a
# listener that comes later: the client listens first. In the background,
# so that a signal to this script is handled at once.
timeout "$CLIENT_TIMEOUT" "$PYTHON" "$here/atspi_client.py" --ready "$base/client-ready" \
  --pid-file "$base/kerudo.pid" --library "$library" --record "$app/CONFIG/record.sqlite" \
  >"$out/client.log" 2>&1 &
client_pid=$!
deadline=$((SECONDS + TIMEOUT))
until [[ -e $base/client-ready ]]; do
  kill -0 "$client_pid" 2>/dev/null || fail "the AT-SPI client ended before it listened: $(cat "$out/client.log")"
  ((SECONDS < deadline)) || fail "the AT-SPI client did not listen within $TIMEOUT s"
  sleep 0.1
done

step "Kerudo in a fresh working folder, on the bundled libraries"
# Qt turns its bridge to AT-SPI on when a screen reader says it runs; here
# it is on from the start.
(cd "$app" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$executable" >"$out/kerudo.log" 2>&1) &
app_pid=$!
echo "$app_pid" >"$base/kerudo.pid.new" && mv "$base/kerudo.pid.new" "$base/kerudo.pid"

step "what a screen reader is told"
wait "$client_pid"
status=$?
client_pid=""
cat "$out/client.log"
((status == 124)) && fail "the AT-SPI client did not finish within $CLIENT_TIMEOUT s"
((status == 2)) && fail "the AT-SPI client could not read the program far enough (see above)"
((status == 0)) || fail "the AT-SPI client found faults (exit status $status)"

# The client closed the window with its close button: the program has
# ended, and cleanly (a sanitizer's report, say, would make it fail).
kill -0 "$app_pid" 2>/dev/null && [[ $(ps -o stat= -p "$app_pid") != Z* ]] &&
  fail "Kerudo still runs after its close button was pressed"
wait "$app_pid"
app_status=$?
app_pid=""
((app_status == 0)) || fail "Kerudo ended with exit code $app_status; its output: $(tail -n 40 "$out/kerudo.log")"

cleanup
trap - EXIT
rm -rf "$base"
echo "PASS"
