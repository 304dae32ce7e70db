#!/usr/bin/env bash
# Runs a test program on a private Xvfb display. Without Xvfb (or the tools the
# check reads back with) it exits 77, which CTest reports as skipped.
set -u
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
# -noreset: an X server resets when its last client leaves and drops the
# connections that come meanwhile, so a game started as the one before ends
# would now and then find no display.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r -t 10 display <"$fifo"
rm -f "$fifo"
if [ -z "${display:-}" ]; then
  kill "$xvfb" 2>/dev/null
  echo "skipped: Xvfb did not start"
  exit 77
fi
supp="$(cd "$(dirname "$0")" && pwd)/lsan-desktop.supp"
DISPLAY=":$display" SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" "$@"
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $rc
