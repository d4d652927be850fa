#!/usr/bin/env bash
# Installs the Debian packages of the given lists that are not installed yet;
# prints nothing when nothing is missing. A list is named by its file in
# scripts/ without "-packages.txt": debian (building and running), tests,
# packaging, windows. Without arguments: debian, tests and packaging.
#   scripts/install-deps.sh debian windows
set -euo pipefail

here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
(( $# > 0 )) || set -- debian tests packaging
lists=()
for name in "$@"; do
  lists+=("$here/$name-packages.txt")
  [[ -f ${lists[-1]} ]] || { echo "install-deps: no list ${lists[-1]}" >&2; exit 1; }
done
list="${lists[*]}"

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: this is not a Debian system (no dpkg-query or apt-get)." >&2
  echo "Install the equivalents of the packages in $list by hand." >&2
  exit 1
fi

mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "${lists[@]}" | sort -u)
missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed ]] || missing+=("$package")
done
(( ${#missing[@]} == 0 )) && exit 0

echo "install-deps: installing ${missing[*]}"
if (( EUID == 0 )); then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  # Without a terminal to ask for a password on, sudo must not wait for one.
  if [[ -t 0 ]]; then as_root=(sudo); else as_root=(sudo -n); fi
else
  as_root=(false)
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get update -qq \
   || ! "${as_root[@]}" apt-get install -y -qq -o Dpkg::Use-Pty=0 "${missing[@]}"; then
  echo >&2
  echo "install-deps: could not install the missing packages. Run as root:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
