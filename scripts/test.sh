#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the main build; the
# whole program again under AddressSanitizer and UndefinedBehaviorSanitizer,
# its tests and a short soak; then the fuzzers for a minute from the corpus
# kept in tests/fuzz/corpus, where any finding fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)
"$root/scripts/build.sh" "$root/build"
"$root/scripts/build.sh" "$root/build-sanitize" -DRALMINA_SANITIZE=ON
status=0
echo "== sanitizer build"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" || status=1
echo "== soak under the sanitizers"
# The short seeded soak runs here, on build-sanitize.
BUILD="$root/build-sanitize" "$root/tests/soak/run.sh" 11 20000 || status=1
echo "== main build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" || status=1
if command -v clang++ >/dev/null; then
    echo "== fuzzing"
    BUILD="$root/build-fuzz" "$root/tests/fuzz/run.sh" all 60 || status=1
fi
exit $status
