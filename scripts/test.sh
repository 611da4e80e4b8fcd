#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the main build, then
# the Qt-free layers again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)
"$root/scripts/build.sh" "$root/build"
"$root/scripts/build.sh" "$root/build-sanitize" -DRALMINA_SANITIZE=ON
status=0
echo "== sanitizer build"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" || status=1
echo "== main build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" || status=1
exit $status
