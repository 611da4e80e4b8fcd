#!/usr/bin/env bash
# Starts the editor in a virtual X server, lets the probe capture and check
# the screen, then ends the editor.
#   run_screenshot.sh EDITOR PROBE OUTPUT.png
# The editor gets a file name it cannot read: it starts with a new untitled
# image, and the probe checks the frame's bars.
#   run_screenshot.sh EDITOR PROBE OUTPUT SCALE...
# For each desktop scale in turn (1.5 for 150 %) the editor runs with the
# probe's checkerboard picture, and the probe checks that its pixels are
# drawn crisp; the capture goes to OUTPUT-SCALE.png.
set -euo pipefail
editor=$1 probe=$2 output=$3
shift 3
if [[ $# -eq 0 ]]; then
  exec xvfb-run -a -s "-screen 0 800x700x24 -br" bash -c '
    "$1" no-such-file.bmp & editor=$!
    status=0
    QT_QPA_PLATFORM=xcb "$2" "$3" || status=$?
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
    exit $status
  ' probe "$editor" "$probe" "$output"
fi
picture=$(mktemp --suffix=.bmp)
trap 'rm -f "$picture"' EXIT
QT_QPA_PLATFORM=offscreen "$probe" --picture "$picture"
status=0
for scale in "$@"; do
  echo "== scale $scale"
  xvfb-run -a -s "-screen 0 1600x1400x24 -br" bash -c '
    QT_SCALE_FACTOR=$4 "$1" "$5" & editor=$!
    status=0
    QT_QPA_PLATFORM=xcb "$2" --crisp "$3" || status=$?
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
    exit $status
  ' probe "$editor" "$probe" "$output-$scale.png" "$scale" "$picture" || status=1
done
exit $status
