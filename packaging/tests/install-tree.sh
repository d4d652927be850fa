#!/usr/bin/env bash
# Installs a build into a fresh prefix: install-tree.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
rm -rf -- "$prefix"
cmake --install "$build" --prefix "$prefix"
