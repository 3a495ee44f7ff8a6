# For the tests that run a program in a real window, on a virtual display. $1 is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
patience=${PATIENCE:-120} # seconds
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LC_ALL=C
# Closing the window unloads the graphics driver, and what that kept would then count as leaked.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

fail() {
  echo "FAILED: $1"
  cat "$log"
  exit 1
}

# eventually COMMAND...: waits for it to succeed, however slow the machine.
eventually() {
  local deadline=$((SECONDS + patience))
  while ((SECONDS < deadline)); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "never: $*"
}

# The display's pixels can be read from the file $screen.
open_display() {
  Xvfb -displayfd 3 -screen 0 1200x800x24 -fbdir "$scratch" -nocursor -nolisten tcp -noreset \
    3>"$scratch/display" 2>/dev/null &
  eventually test -s "$scratch/display"
  export DISPLAY=:$(cat "$scratch/display")
  screen=$scratch/Xvfb_screen0
}

# launch PROGRAM: sets $program and $window.
launch() {
  "$@" 2>"$log" &
  program=$!
  eventually find_window
}
find_window() { window=$(xdotool search --onlyvisible --name 'Marble Vane 5' 2>/dev/null); }

await_exit() {
  wait "$program" || fail "exit status $?"
  if grep -q '^problem' "$log"; then fail "content is missing"; fi
}
