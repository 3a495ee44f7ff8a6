#!/bin/bash
# Tries the desktop host with a real window, mouse and keyboard on a virtual display.
source "$(dirname "$0")/display.sh"

# expect PATTERN: waits for such a line after the one expected last.
seen=0
expect() { eventually appeared "$1"; }
appeared() {
  local found
  found=$(tail -n +$((seen + 1)) "$log" | grep -nxE -m 1 "$1" | cut -d: -f1 || true)
  [ -n "$found" ] && seen=$((seen + found))
}

# refuses REASON COMMAND...: it ends at once with status 1 and a single line about the reason.
refuses() {
  local status=0
  timeout 60 "${@:2}" 2>"$log" || status=$?
  [ $status != 0 ] || fail "started with $1"
  [ $status = 1 ] || fail "exit status $status with $1"
  [ "$(wc -l <"$log")" = 1 ] && grep -q "$1" "$log" || fail "no single clear line about $1"
}

leave() {
  kill -TERM "$program"
  await_exit
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

refuses "no display" "$build/marblevane"
cp "$build/marblevane" "$scratch"
refuses "no assets" "$scratch/marblevane"

open_display
refuses "no OpenGL" env LIBGL_DRIVERS_PATH=/absent "$build/marblevane"

# Without a sound device the game's own line is all that is said about it; with one, nothing is.
: >"$scratch/absent.conf"
echo 'pcm.!default { type null }' >"$scratch/present.conf"
for device in absent present; do
  launch env SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$scratch/$device.conf" "$build/marblevane"
  eventually grep -q ^notification "$log"
  leave
  said=$(grep -v ^notification "$log" || true)
  silent="there is no sound device, so the game is silent"
  [ "$said" = "$([ $device = absent ] && echo "$silent")" ] || fail "the sound device is $device"
done

launch env LC_ALL= LC_MESSAGES=zh_CN.UTF-8 PATH="$scratch/bin:$PATH" "$build/window_probe"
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

# A drag that ends outside while the window has no focus must not cost the next press.
xdotool mousemove --window "$window" 300 68 mousedown 1
expect "down 0 200 1000"
xdotool windowfocus "$root"
expect "background"
xdotool mousemove 1000 700 mouseup 1 windowfocus "$window"
expect "cancel 0 .*"
xdotool mousemove --window "$window" 400 68 mousedown 1
expect "down 0 400 1000"
xdotool mouseup 1
expect "up 0 400 1000"

click 210 560
expect "background"
click 487 33
expect "foreground"
expect "video 0"
click 210 560
expect "video 1"

# Links go to the desktop's opener, which here only notes them.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$scratch/opened" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
click 210 10
expect "copied to the clipboard: I scored 12 in Marble Vane 5"
eventually grep -qx "https://example.org/marblevane" "$scratch/opened"
# Another program asks the window for it, and may have to ask again on a slow machine.
shared() { [ "$("$build/window_probe" --clipboard 2>/dev/null)" = "I scored 12 in Marble Vane 5" ]; }
eventually shared
leave
