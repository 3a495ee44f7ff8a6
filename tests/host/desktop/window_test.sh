#!/bin/bash
# Tries the desktop host with a real window, mouse and keyboard on a virtual display.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LC_ALL=C
# Closing the window unloads the graphics driver, and what that kept would then count as leaked.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $1"
  cat "$log"
  exit 1
}

# eventually COMMAND...: waits for it to succeed, however slow the machine.
eventually() {
  for _ in $(seq 900); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "never: $*"
}

# expect PATTERN: waits for such a line after the one expected last.
seen=0
expect() { eventually appeared "$1"; }
appeared() {
  local found
  found=$(tail -n +$((seen + 1)) "$log" | grep -nxE -m 1 "$1" | cut -d: -f1 || true)
  [ -n "$found" ] && seen=$((seen + found))
}

# refuses REASON COMMAND...
refuses() {
  if timeout 60 "${@:2}" 2>"$log"; then fail "started with $1"; fi
  [ "$(wc -l <"$log")" = 1 ] && grep -q "$1" "$log" || fail "no single clear line about $1"
}

# launch PROGRAM: sets $program and $window.
launch() {
  seen=0
  "$@" 2>"$log" &
  program=$!
  eventually find_window
}
find_window() { window=$(xdotool search --onlyvisible --name 'Marble Vane 5' 2>/dev/null); }

leave() {
  kill -TERM "$program"
  wait "$program" || fail "exit status $?"
  if grep -q '^problem' "$log"; then fail "content is missing"; fi
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

refuses "no display" "$build/marblevane"
cp "$build/marblevane" "$scratch"
refuses "no assets" "$scratch/marblevane"

Xvfb -displayfd 3 -screen 0 1200x800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")
refuses "no OpenGL" env LIBGL_DRIVERS_PATH=/absent "$build/marblevane"

launch env LC_ALL= LC_MESSAGES=zh_CN.UTF-8 "$build/window_probe"
expect "running in zh"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 800 && WIDTH < HEIGHT)) || fail "the window is $WIDTH x $HEIGHT"

# At 720 x 568 a pixel is two units, and the bars are 200 wide.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 720 568 windowfocus --sync "$window"
xdotool mousemove --window "$window" 300 68 mousedown 1 keydown space
expect "down 0 200 1000"
expect "down 1 440 1000"
xdotool keyup space keydown Right
expect "up 1 440 1000"
expect "tilted right"
xdotool keyup Right key Escape
expect "back"

root=$(xdotool search --maxdepth 0 '' 2>/dev/null)
xdotool windowfocus "$root"
expect "background"
xdotool mouseup 1 windowfocus "$window"
expect "foreground"
expect "cancel 0 .*"

click 210 560
expect "background"
click 487 33
expect "foreground"
expect "video 0"
click 210 560
expect "video 1"
leave

launch "$build/marblevane"
eventually test -s "$XDG_DATA_HOME/marblevane5/store.db"
leave
