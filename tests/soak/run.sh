#!/usr/bin/env bash
# tests/soak/run.sh SEED STEPS [options of ralmina-soak]
# Runs a long soak from the sanitizer build when there is one (build-sanitize,
# or the folder in BUILD), else from the main build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [[ $# -lt 2 ]]; then
    echo "usage: $0 SEED STEPS [--trace-from N] [--undo-every N] [--keep-going]" >&2
    exit 2
fi
build=${BUILD:-}
if [[ -z $build ]]; then
    build="$root/build-sanitize"
    [[ -x $build/tests/soak/ralmina-soak ]] || build="$root/build"
fi
soak="$build/tests/soak/ralmina-soak"
if [[ ! -x $soak ]]; then
    echo "no $soak: build first (scripts/build.sh $build)" >&2
    exit 2
fi
export QT_QPA_PLATFORM=offscreen
# For the sanitizer build: the leak suppressions of the test suite.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec "$soak" "$@"
