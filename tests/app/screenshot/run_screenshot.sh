#!/usr/bin/env bash
# Starts the editor in a virtual X server, lets the probe capture and check
# the screen, then ends the editor. The editor gets a file name it must
# ignore: it always starts with a new untitled image.
#   run_screenshot.sh EDITOR PROBE OUTPUT.png
set -euo pipefail
exec xvfb-run -a -s "-screen 0 800x700x24 -br" bash -c '
  "$1" no-such-file.bmp & editor=$!
  status=0
  QT_QPA_PLATFORM=xcb "$2" "$3" || status=$?
  kill "$editor" 2>/dev/null || true
  wait "$editor" 2>/dev/null || true
  exit $status
' probe "$1" "$2" "$3"
