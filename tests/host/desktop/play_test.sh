#!/bin/bash
# Plays the game as a new user would, in its real window and with real mouse and key events. It sees only
# what that user could: the colours on the screen, the log and the saved record.
source "$(dirname "$0")/display.sh"
set -o noglob
# It is about noon, so that no new day begins between two starts.
export TZ=NOON$(($(date -u +%-H) - 12))

# Points are design units from the lower left. The picture is $height pixels high, right of a bar $bar wide.
column_of() { echo $((bar + $1 * height / 1136)); }
row_of() { echo $(((1136 - $1) * height / 1136)); }

# resize WIDTH HEIGHT
resize() {
  height=$2 bar=$((($1 - 640 * $2 / 1136) / 2))
  xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2" windowfocus --sync "$window"
}

point_at() { xdotool mousemove "$(column_of "$1")" "$(row_of "$2")"; }
click() { point_at "$1" "$2" && xdotool click 1; }
swipe_left() {
  point_at 500 400 && xdotool mousedown 1
  point_at 150 400 && xdotool mouseup 1
}

# colours X TOP [BOTTOM]: a rough name for each pixel of that column, so that a redrawn picture still passes.
colours() {
  local header stride start top
  read -ra header < <(od -An -tu4 --endian=big -w80 -N80 "$screen")
  stride=${header[12]} start=$((header[0] + 12 * header[19])) top=$(row_of "$2")
  od -An -v -tu4 -w"$stride" -j $((start + top * stride)) -N $((($(row_of "${3:-$2}") - top + 1) * stride)) "$screen" |
    awk -v field=$(($(column_of "$1") + 1)) '{
      r = int($field / 65536) % 256; g = int($field / 256) % 256; b = $field % 256
      most = r > g ? r : g; most = most > b ? most : b
      least = r < g ? r : g; least = least < b ? least : b
      if (most < 130) print "dark"
      else if (least > 0.6 * most) print "pale"
      else if (most == g) print "green"
      else if (most == b) print "blue"
      else print (g > b ? "orange" : "red")
    }'
}
shows() { [ "$(colours "$2" "$3")" = "$1" ]; }
logged() { grep -q "analytics: Marblevane5 $1\$" "$log"; }
saved() {
  sqlite3 -readonly "$XDG_DATA_HOME/marblevane5/store.db" \
    "SELECT value FROM entries WHERE key = CAST('MyData' AS BLOB)" | grep -qE "$1"
}

# insist TENTHS ACTION CONDITION: repeats the action at that interval until the condition holds, since a
# screen takes no touches while it opens. Every action here is harmless on the screen that follows.
insist() {
  local round deadline=$((SECONDS + patience))
  for ((round = 0; SECONDS < deadline; ++round)); do
    if ((round % $1 == 0)); then $2; fi
    sleep 0.1
    if $3; then return; fi
  done
  fail "\"$2\" never led to \"$3\""
}

at_home() { shows green 140 284; }
on_page() { shows blue $((286 + 34 * $1)) 30; }
gone() { ! kill -0 "$program" 2>/dev/null; }

start() {
  launch "$build/marblevane"
  eventually grep -q ^notification "$log" # by now the window has stopped placing itself
  resize 320 568
}

open_page() {
  insist 10 "click 320 284" "on_page 0"
  for page in $(seq "$1"); do insist 100 swipe_left "on_page $page"; done
}

# The last icon of a page is locked: watch the interlude for it, then start it.
unlock_and_start() {
  insist 50 "click 545 160" "shows orange 140 372"
  insist 10 "click 320 372" "logged VideoUnlockGame"
  eventually saved "$1\*0\*0\*0"
  insist 10 "click 545 160" "logged Play_$1"
}

asked_to_exit() { shows pale 70 505 && shows dark 20 505; }
exit_by_escape() {
  xdotool key Escape
  eventually asked_to_exit
  insist 10 "click 70 505" gone
  await_exit
}

# A tap here closes the help, counts as a move, and on the result screen plays again.
tap_on() { click 320 120; }

play_tower() {
  insist 10 "click 95 670" "logged Play_Stack"
  insist 3 tap_on "saved Stack\*[1-9]"
}

steer_and_fire() {
  xdotool keyup space mouseup 1
  tap_on
  point_at 161 160 && xdotool mousedown 1
  point_at 230 160 && xdotool keydown space
}
# The pad's arrow is lit while the bullets run low.
steering_and_firing() { shows orange 200 160 && shows dark 420 1027 && shows blue 100 160; }
play_space_duel() {
  insist 30 steer_and_fire steering_and_firing
  xdotool keyup space mouseup 1
}

# An owl's eye is dark too, but much smaller than the sight.
sight_at() { (($(colours "$1" 950 400 | grep -c dark) >= 16)); }
play_owl_shoot() {
  insist 10 tap_on "shows pale 320 700"
  xdotool keydown Right
  insist 20 tap_on "sight_at 638"
  xdotool keyup Right keydown Left
  insist 20 tap_on "sight_at 0"
  xdotool keyup Left
}

open_display

start
insist 10 "click 20 20" at_home # past the daily gift
open_page 0
play_tower
exit_by_escape

start
eventually at_home # the gift is not offered twice
open_page 1
unlock_and_start SpaceThing
play_space_duel
exit_by_escape

start
resize 700 426
eventually at_home
open_page 2
unlock_and_start DuckShakeOff
resize 320 568
play_owl_shoot
resize 700 710
exit_by_escape

saved 'DuckShakeOff\*[0-9]+\*[1-9][0-9]*\*0#.*SpaceThing\*[0-9]+\*[1-9][0-9]*\*0#Stack\*[1-9]' ||
  fail "the last record lacks the progress of the starts before"
