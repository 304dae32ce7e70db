#!/usr/bin/env bash
# How long leaving the game takes after play: the game in a window on a
# private Xvfb with the real clock, a new career at the first English club
# with the team assistant on, C pressed turn after turn until the season has
# ended (or the number of turns given), then EXIT TO WINDOWS (W) and Yes. Prints the time from
# the Yes key reaching the window until the window is unmapped (both as the X
# server reports them to xev) and until the process has ended, and the run
# log's count of sound channels at exit. Players build with GCC in Release
# (scripts/play.sh): measure such a build.
#   scripts/exit-time.sh [build folder] [turns]     (turns: 0 = the whole season)
# SDL_AUDIODRIVER picks the sound output (default: dummy, which plays in real
# time and writes nothing).
# The career seeds from the clock, or from PXL_SEED where it is set: a career
# whose first turn the line-up check refuses (a starter hurt on the first day)
# is left for a new one. The game runs in a temporary folder of its own; a run
# that stalls keeps the screen and the run log in another, which it names.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
turns="${2:-0}"
for tool in Xvfb xdotool xev; do
  command -v "$tool" >/dev/null || { echo "exit-time: $tool is not installed" >&2; exit 2; }
done
work="$(mktemp -d)"
fifo="$work/display"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r -t 10 display <"$fifo"
export DISPLAY=":$display"
game=""
trap 'set +e; [[ -n "$game" ]] && kill "$game" 2>/dev/null; kill $xvfb 2>/dev/null; sleep 0.2; rm -rf "$work"' EXIT

cd "$work"
"$build/bin/makeworld" . >/dev/null
"$build/bin/makefonts" . >/dev/null
printf 'FULL SCREEN: OFF\r\n' > manager.ini
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" PXL_HEADLESS_LOG=run.log "$build/bin/manager" 2>stderr.txt &
game=$!

has() { grep -qxF "$1" run.log 2>/dev/null; }
count() { grep -cxF "$1" run.log 2>/dev/null || true; }
wait_for() {   # a line of the run log, within seconds
  local line="$1" limit="$2" start=$SECONDS
  until has "$line"; do
    (( SECONDS - start > limit )) && { echo "exit-time: no '$line' in the run log" >&2; tail -5 run.log >&2; exit 1; }
    sleep 0.1
  done
}
wait_more() {  # a line of the run log, seen more often than `before` times within seconds
  local line="$1" before="$2" limit="$3" start=$SECONDS
  until (( $(count "$line") > before )); do
    (( SECONDS - start > limit )) && { echo "exit-time: no new '$line' in the run log" >&2; tail -5 run.log >&2; exit 1; }
    sleep 0.1
  done
}
window() { xdotool search --onlyvisible --name 'VALDORIA FOOTBALL' 2>/dev/null | head -1; }
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
key() { xdotool key --window "$win" "$1"; }

wait_for "screen 20030" 120
sleep 2
win="$(window)"
# A click during a dialog's opening effect is lost: wait for two pictures
# alike before clicking in it.
picture() { import -window "$win" -crop "$1" -depth 8 rgb:- 2>/dev/null | md5sum; }
settle() {
  local previous="" now
  for _ in $(seq 40); do
    now="$(picture 800x600+0+0)"
    [[ "$now" == "$previous" ]] && return
    previous="$now"
    sleep 0.5
  done
}
away() { xdotool mousemove --window "$win" 400 540; sleep 0.5; }

# NEW CAREER at the first English club, through the first day's season
# screens to the manager menu, and the team assistant on (GAME OPTIONS).
new_career() {
  local careers menus opened unmarked
  careers=$(count "screen 975")
  menus=$(count "screen 911")
  click 500 488                    # NEW CAREER
  wait_more "screen 975" "$careers" 120
  sleep 1
  xdotool type --window "$win" Alex
  click 167 429                    # the first club
  sleep 0.5
  click 768 579                    # CONTINUE
  for screen in 949 945 937; do    # the first day's season screens
    wait_more "screen $screen" "$careers" 180
    sleep 1
    key c
  done
  wait_more "screen 911" "$menus" 180
  sleep 2
  opened=$(count "options open")
  click 742 466                    # GAME OPTIONS: the team assistant on, OK
  wait_more "options open" "$opened" 60
  settle
  # Click TEAM ASSISTANT until its mark shows (looked at with the pointer
  # off it, as a lit control looks otherwise).
  away
  unmarked="$(picture 20x20+99+253)"
  for _ in 1 2 3; do
    xdotool mousemove --window "$win" 109 263
    sleep 0.5
    xdotool click --window "$win" 1
    sleep 1
    away
    [[ "$(picture 20x20+99+253)" != "$unmarked" ]] && break
  done
  [[ "$(picture 20x20+99+253)" != "$unmarked" ]] || { echo "exit-time: the team assistant did not switch on" >&2; exit 1; }
  sleep 0.5
  local closed
  closed=$(count "options closed")
  click 640 455
  wait_more "options closed" "$closed" 60
  sleep 1
}
new_career

# C turn after turn. A starter hurt on the first day (the career seeds from
# the clock, or from PXL_SEED where it is set) stops the first turn at the
# line-up check, and the team assistant picks the side only from the next
# turn: Return answers the box, and QUIT and Yes leave that career for a new
# one (three at most).
refusal="game box The initial line-up is not correct. = 1"
careers=1
played=0
moved=$SECONDS
until grep -q '^season .* ended$' run.log || { (( turns > 0 )) && (( played >= turns )); }; do
  before=$(grep -c '^turn ' run.log || true)
  key c
  sleep 0.3
  now=$(grep -c '^turn ' run.log || true)
  (( now > before )) && { played=$((played + now - before)); moved=$SECONDS; }
  if (( played == 0 && SECONDS - moved > 10 )); then
    refused=$(count "$refusal")
    key Return
    sleep 2
    if (( $(count "$refusal") > refused )); then
      (( careers < 3 )) || { echo "exit-time: the line-up check refused three careers' first turns" >&2; exit 1; }
      echo "exit-time: a starter of career $careers cannot play on its first turn: a new career" >&2
      menus=$(count "screen 20030")
      click 619 563                # QUIT, Yes
      sleep 1
      key y
      wait_more "screen 20030" "$menus" 60
      sleep 2
      new_career
      careers=$((careers + 1))
      moved=$SECONDS
    fi
  fi
  if (( SECONDS - moved > 120 )); then   # a box waits for an answer, or the game hangs
    kept="$(mktemp -d /tmp/exit-time-stalled.XXXXXX)"
    import -window root "$kept/screen.png" 2>/dev/null || true
    cp run.log "$kept/" 2>/dev/null || true
    echo "exit-time: no new turn in 120 s after $played turns (the screen and the run log: $kept)" >&2
    tail -3 run.log >&2
    exit 1
  fi
done
# Back on the manager menu (a match may still be showing), then W and Yes.
last_screen() { grep '^screen ' run.log | tail -1; }
until [[ "$(last_screen)" == "screen 911" ]]; do
  key c
  sleep 1
done
sleep 2
click 648 547                      # EXIT TO WINDOWS (W)
sleep 1
# The X server's own account of the key and the unmap, time-stamped as xev
# reports them.
stdbuf -oL xev -id "$win" -event keyboard -event structure 2>/dev/null |
  while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >events.txt &
watcher=$!
sleep 0.5
key y
( sleep 60; kill "$game" 2>/dev/null ) &
guard=$!
wait "$game" || true
ended=$EPOCHREALTIME
kill "$guard" 2>/dev/null || true
sleep 0.2
kill "$watcher" 2>/dev/null || true
pressed=$(awk '/^[0-9.]+ KeyPress event/ {print $1; exit}' events.txt)
gone=$(awk '/^[0-9.]+ (UnmapNotify|DestroyNotify) event/ {print $1; exit}' events.txt)
[[ -n "$pressed" ]] || { echo "exit-time: the Yes key never reached the window" >&2; exit 1; }
(( $(echo "$ended - $pressed > 59" | bc) )) && { echo "exit-time: the game had not ended 60 s after Yes" >&2; exit 1; }
[[ -n "$gone" ]] || gone=$ended
echo "turns played: $(grep -c '^turn ' run.log || true) (last: $(grep '^turn ' run.log | tail -1))"
printf 'window gone %.3f s after Yes, process ended %.3f s after Yes\n' \
  "$(echo "$gone - $pressed" | bc)" "$(echo "$ended - $pressed" | bc)"
grep '^sound ' run.log || true
