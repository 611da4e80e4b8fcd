#!/usr/bin/env bash
# The installed program's command line as a shell sees it: --help and
# --version print to stdout and exit 0 without any display; an unknown
# option and a second file name print one line to stderr and exit 2.
#   check_command_line.sh RALMINA
set -uo pipefail
ralmina=$1
fail() { echo "check_command_line: $*" >&2; exit 1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ralmina" --help) || fail "--help exited $?"
grep -q '^Usage: ralmina \[FILE\]' <<<"$out" || fail "--help printed: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ralmina" --version) || fail "--version exited $?"
[[ $out =~ ^ralmina\ [0-9]+\.[0-9]+ ]] || fail "--version printed: $out"
for args in "--bogus" "a.bmp b.bmp"; do
  # shellcheck disable=SC2086
  err=$(QT_QPA_PLATFORM=offscreen "$ralmina" $args 2>&1 >/dev/null)
  status=$?
  [ "$status" = 2 ] || fail "'$args' exited $status"
  # Qt may add its own notes about the environment; ours is one line.
  [ "$(grep -c '^ralmina: ' <<<"$err")" = 1 ] || fail "'$args' printed: $err"
done
echo "command line checked"
