#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
TARGET=ralmina "$root/scripts/build.sh" "$root/build"
exe="$root/build/app/ralmina"
if [ ! -x "$exe" ]; then
  echo "The build made no editor at $exe." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the editor in a virtual X server (xvfb-run), where it"
  echo "cannot be seen. Run this command from a desktop session to use the editor."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" "$@"
fi
exec "$exe" "$@"
