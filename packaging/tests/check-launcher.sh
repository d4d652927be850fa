#!/usr/bin/env bash
# Starts the installed program through its launcher and checks, while it runs,
# which program it became, the folder it works in and the arguments it got.
#   check-launcher.sh PREFIX BINDIR APPDIR
set -euo pipefail

prefix=$(readlink -f -- "$1") bindir=$2 appdir=$3
launcher=$prefix/$bindir/kerudo
program=$(readlink -f -- "$prefix/$appdir/kerudo")

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kerudo-launcher.XXXXXX")
pid=
cleanup() {
  if [[ -n $pid ]]; then kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf -- "$tmp"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 -- "$XDG_RUNTIME_DIR"
elsewhere="$tmp/started here"
mkdir -p -- "$elsewhere"

running() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n $state && $state != Z ]]
}

# start NAME EXPECTED_FOLDER COMMAND... : runs COMMAND from $elsewhere with the
# arguments 'two words' and '$HOME', and checks the process it turns into.
start() {
  local name=$1 expected=$2
  shift 2
  ( cd -- "$elsewhere" && exec "$@" 'two words' '$HOME' ) >"$tmp/out" 2>&1 &
  pid=$!
  local exe=
  for _ in $(seq 150); do
    exe=$(readlink -- "/proc/$pid/exe" 2>/dev/null || true)
    [[ $exe == "$program" ]] && break
    running "$pid" || break
    sleep 0.1
  done
  if [[ $exe != "$program" ]]; then
    echo "FAIL ($name): the launcher did not turn into $program (last seen: ${exe:-nothing})" >&2
    cat "$tmp/out" >&2
    return 1
  fi
  local cwd
  cwd=$(readlink -- "/proc/$pid/cwd")
  mapfile -d '' -t argv <"/proc/$pid/cmdline"
  # Still running a moment later: the program started rather than failed.
  sleep 1
  if ! running "$pid"; then
    echo "FAIL ($name): the program ended at once" >&2
    cat "$tmp/out" >&2
    return 1
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=

  if [[ $cwd != "$(readlink -f -- "$expected")" ]]; then
    echo "FAIL ($name): the program ran in '$cwd', expected '$expected'" >&2
    return 1
  fi
  if [[ ${#argv[@]} -ne 3 || ${argv[1]} != 'two words' || ${argv[2]} != '$HOME' ]]; then
    echo "FAIL ($name): arguments not passed on unchanged: ${argv[*]:1}" >&2
    return 1
  fi
  if [[ -n $(ls -A -- "$elsewhere") ]]; then
    echo "FAIL ($name): files appeared in the folder it was started from: $(ls -A -- "$elsewhere")" >&2
    return 1
  fi
  echo "ok ($name): runs $program in $cwd"
}

home=$tmp/home
mkdir -p -- "$home"

# A data folder with a blank in its name, created by the launcher.
HOME=$home XDG_DATA_HOME="$tmp/data home" \
  start "XDG_DATA_HOME set" "$tmp/data home/kerudo" "$launcher"

# No XDG_DATA_HOME: the default under the home folder.
HOME=$home start "XDG_DATA_HOME unset" "$home/.local/share/kerudo" env -u XDG_DATA_HOME "$launcher"

# A relative XDG_DATA_HOME is not a valid one and is ignored.
HOME=$home XDG_DATA_HOME=relative/data \
  start "XDG_DATA_HOME relative" "$home/.local/share/kerudo" "$launcher"
if [[ -e $elsewhere/relative ]]; then
  echo "FAIL: a relative XDG_DATA_HOME was used" >&2
  exit 1
fi

# Found through PATH, and through a symbolic link elsewhere.
HOME=$home XDG_DATA_HOME=$tmp/data PATH="$prefix/$bindir:$PATH" \
  start "found in PATH" "$tmp/data/kerudo" kerudo
mkdir -p -- "$tmp/links"
ln -s -- "$launcher" "$tmp/links/kerudo"
HOME=$home XDG_DATA_HOME=$tmp/data start "symbolic link" "$tmp/data/kerudo" "$tmp/links/kerudo"

# The program writes its settings only when a remembered value changes, so
# starting it leaves the working folder empty.
if [[ -n $(ls -A -- "$tmp/data/kerudo") ]]; then
  echo "FAIL: starting the program wrote into its folder: $(ls -A -- "$tmp/data/kerudo")" >&2
  exit 1
fi
echo "launcher works"
