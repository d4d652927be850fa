#!/usr/bin/env bash
# Installs what is missing, builds Kerudo in build/ and starts it on the
# radical libraries built beside it. It builds only the program and what it
# needs at run time (the target kerudo_program), not the tests and
# benchmarks, which scripts/test.sh adds in the same folder. Its settings
# file lands in CONFIG/settings.ini under the repository folder, the folder
# it runs in.
# Arguments are passed on to the program (Qt's own options, for instance).
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
cd -- "$root"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "run.sh: Kerudo is a desktop program and needs a graphical session," >&2
  echo "but neither DISPLAY nor WAYLAND_DISPLAY is set. Run this from a terminal" >&2
  echo "of your desktop (or over ssh -X). scripts/test.sh needs no desktop." >&2
  exit 1
fi

scripts/install-deps.sh debian
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target kerudo_program

echo "run.sh: starting build/src/kerudo in $root"
exec build/src/kerudo "$@"
