#!/usr/bin/env bash
# A private X server for tests and screenshots.
#
# Sourced, it defines xvfb_start and xvfb_stop. Run directly,
#   xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] command [args...]
# runs the command on a fresh server and returns its exit status.
#
# The server picks its own free display number (-displayfd), so any number of
# these can start at the same moment, unlike xvfb-run -a, which races for one.

# Starts Xvfb with one screen of the given geometry (default 1280x800x24) and
# exports DISPLAY for it. Sets XVFB_PID.
xvfb_start() {
  local screen=${1:-1280x800x24}
  local fifo_dir
  fifo_dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX") || return 1
  mkfifo "$fifo_dir/display" || { rm -rf "$fifo_dir"; return 1; }

  # 96 dpi, the usual desktop's: Xvfb's own 100 would draw every point size
  # a little larger than users see it.
  Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset 3>"$fifo_dir/display" \
    >"$fifo_dir/log" 2>&1 &
  XVFB_PID=$!

  # The server writes its display number once it accepts connections; the
  # read gives up if it dies first or takes unreasonably long.
  local number=""
  read -r -t 60 number <"$fifo_dir/display" || true
  if [[ -z $number ]] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "xvfb.sh: Xvfb did not start:" >&2
    cat "$fifo_dir/log" >&2
    kill "$XVFB_PID" 2>/dev/null
    rm -rf "$fifo_dir"
    return 1
  fi
  rm -rf "$fifo_dir"
  export DISPLAY=":$number"
  # No session bus belongs to this server; without an address, programs
  # on it would try to launch one (Qt does, for accessibility).
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  # Kerudo draws with QPainter alone. Left on, Qt's GLX integration loads the
  # machine's Mesa drivers into every window, and a Mesa update that leaks
  # while it sets up GLX would fail the sanitizer runs for a fault not ours.
  # (Set QT_XCB_GL_INTEGRATION=xcb_glx to run with it all the same.)
  export QT_XCB_GL_INTEGRATION=${QT_XCB_GL_INTEGRATION:-none}
}

xvfb_stop() {
  if [[ -n ${XVFB_PID:-} ]]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  fi
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  set -u
  screen=1280x800x24
  if [[ ${1:-} == --screen ]]; then
    screen=$2
    shift 2
  fi
  if [[ $# -eq 0 ]]; then
    echo "usage: $0 [--screen WIDTHxHEIGHTxDEPTH] command [args...]" >&2
    exit 2
  fi
  xvfb_start "$screen" || exit 1
  trap xvfb_stop EXIT
  trap 'exit 143' TERM INT
  "$@"
  exit $?
fi
