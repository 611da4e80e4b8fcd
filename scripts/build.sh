#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1); further
# arguments go to CMake's configure step. TARGET=name builds one target only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" ${TARGET:+--target "$TARGET"}
