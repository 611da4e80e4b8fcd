#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/ (or $BUILD) and runs one or
# both for the given number of seconds (default 60) on 8 workers.
#   tests/fuzz/run.sh [bmp|raster|all] [seconds]
# Corpora grow in BUILD/fuzz-corpus/<name>; crashes land in BUILD/fuzz-out.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-"$root/build-fuzz"}
which=${1:-all}
seconds=${2:-60}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DRALMINA_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_bmp_reader fuzz_raster fuzz_bmp_seeds
mkdir -p "$build/fuzz-corpus/bmp" "$build/fuzz-corpus/raster" "$build/fuzz-out"
"$build/tests/fuzz/fuzz_bmp_seeds" "$build/fuzz-corpus/bmp"

run() {  # name, binary, extra seed folders...
    local name=$1 binary=$2
    shift 2
    (cd "$build/fuzz-out" && "$build/tests/fuzz/$binary" -max_total_time="$seconds" -jobs=8 -workers=8 \
        -rss_limit_mb=2048 -timeout=5 -print_final_stats=1 "$build/fuzz-corpus/$name" "$@")
}
if [[ $which == bmp || $which == all ]]; then
    run bmp fuzz_bmp_reader "$root"/../shared/bmpsuite/{g,b,q}
fi
if [[ $which == raster || $which == all ]]; then
    run raster fuzz_raster
fi
