#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/ (or $BUILD) and runs the
# chosen targets side by side for the given seconds (default 60), each on the
# given number of workers (default a quarter of the cores). Each target
# starts from the corpus kept in tests/fuzz/corpus/<name> and from what
# earlier runs added in BUILD/fuzz-corpus/<name>, where new inputs go.
# Findings (crashes, leaks, timeouts, running out of memory) land in
# BUILD/fuzz-out/<name> and fail the run.
#   tests/fuzz/run.sh [bmp|png|raster|palette|all] [seconds] [workers]
# Folds what the runs added into the kept corpus, keeping only inputs that
# reach code the others do not (commit the result; it stays small):
#   tests/fuzz/run.sh merge [bmp|png|raster|palette|all]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-"$root/build-fuzz"}
kept="$root/tests/fuzz/corpus"
mode=run
if [[ ${1:-} == merge ]]; then
    mode=merge
    shift
fi
which=${1:-all}
seconds=${2:-60}
workers=${3:-$(( $(nproc) / 4 > 0 ? $(nproc) / 4 : 1 ))}

declare -A binary=([bmp]=fuzz_bmp_reader [png]=fuzz_png_reader [raster]=fuzz_raster [palette]=fuzz_palette_reader)
case $which in
    all) names=(bmp png raster palette) ;;
    bmp | png | raster | palette) names=("$which") ;;
    *) echo "usage: $0 [merge] [bmp|png|raster|palette|all] [seconds] [workers]" >&2; exit 2 ;;
esac

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DRALMINA_FUZZ=ON >/dev/null
cmake --build "$build" --target "${binary[@]}"

fuzz() {  # name: runs one target, fails on any finding
    local name=$1 out="$build/fuzz-out/$1" status=0
    rm -rf "$out"
    mkdir -p "$out" "$build/fuzz-corpus/$name"
    (cd "$out" && "$build/tests/fuzz/${binary[$name]}" -max_total_time="$seconds" \
        -jobs="$workers" -workers="$workers" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
        "$build/fuzz-corpus/$name" "$kept/$name" >"$out/run.log" 2>&1) || status=1
    if compgen -G "$out/crash-*" >/dev/null || compgen -G "$out/leak-*" >/dev/null ||
       compgen -G "$out/timeout-*" >/dev/null || compgen -G "$out/oom-*" >/dev/null; then
        status=1
    fi
    local execs
    execs=$(cat "$out"/fuzz-*.log 2>/dev/null | awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}' || true)
    if [[ $status -ne 0 ]]; then
        echo "fuzz $name: FINDING (inputs and logs in $out)"
        grep -h -A30 '^==[0-9]*==ERROR\|^==[0-9]*== ERROR\|deadly signal' "$out"/fuzz-*.log | head -60 || true
    else
        echo "fuzz $name: no finding in $execs executions on $workers workers, ${seconds}s"
    fi
    return $status
}

merge() {  # name: the kept corpus becomes the smallest set covering both
    local name=$1 fresh="$build/fuzz-merge/$1"
    rm -rf "$fresh"
    mkdir -p "$fresh" "$build/fuzz-corpus/$name"
    "$build/tests/fuzz/${binary[$name]}" -merge=1 -use_counters=0 -use_value_profile=0 \
        "$fresh" "$kept/$name" "$build/fuzz-corpus/$name"
    rm -rf "${kept:?}/$name"
    mv "$fresh" "$kept/$name"
    echo "corpus $name: $(ls "$kept/$name" | wc -l) inputs, $(du -sh "$kept/$name" | cut -f1)"
}

if [[ $mode == merge ]]; then
    for name in "${names[@]}"; do merge "$name"; done
    exit 0
fi
pids=()
for name in "${names[@]}"; do
    fuzz "$name" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
