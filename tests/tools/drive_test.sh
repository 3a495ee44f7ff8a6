#!/bin/bash
# The drive command as a release check uses it: answers alone on standard output, one line of JSON for
# each command, and the exit status. $1 is the build folder.
set -euo pipefail
drive=$1/drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $1"
  exit 1
}

# The physics game makes a world, whose library would greet on standard output.
commands='start BasketBall
frames 30
start Stack
tap 320 400
nonsense
frames many
log
get THEME
draw
shot SHOT
stats'

# Plays the commands with the picture going to $1 and checks every answer.
play() {
  "$drive" --screen 640x960 --seed 3 --set THEME=night <<<"${commands/SHOT/"$1"}" >"$scratch/answers" \
    2>"$scratch/log" || fail "exit status $?"
  [ "$(wc -l <"$scratch/answers")" = "$(wc -l <<<"$commands")" ] || fail "not one answer a command"
  while read -r answer; do
    [[ $answer == '{"ok":true'* || $answer == '{"ok":false,"error":"'* ]] || fail "not an answer: $answer"
  done <"$scratch/answers"
  [ "$(grep -c '^{"ok":true,"started":true}$' "$scratch/answers")" = 2 ] || fail "the games did not start"
  grep -q '^{"ok":false,"error":"unknown command: nonsense"}$' "$scratch/answers" || fail "nonsense was taken"
  grep -q '^{"ok":true,"value":"night"}$' "$scratch/answers" || fail "--set was not written before start-up"
  grep -q '"problems":\[\]' "$scratch/answers" || fail "content is missing"
  # Both frames are timed, the one drawn for the shot too.
  grep -Eq '"drawMicros":\{"median":[1-9][0-9]*,"p99":[1-9][0-9]*,"max":[1-9][0-9]*\}' "$scratch/answers" ||
    fail "the frames drawn are not timed"
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "the shot is no PNG"
}
play "$scratch/first.png"

# The same options and commands, the same picture. The second shot replaces a file that is there.
echo 'not a picture' >"$scratch/second.png"
play "$scratch/second.png"
cmp -s "$scratch/first.png" "$scratch/second.png" || fail "a second run drew another picture"

# A wrong option says how it is used, and nothing goes to standard output.
if "$drive" --screen 0x960 </dev/null >"$scratch/answers" 2>"$scratch/log"; then fail "took a screen of width 0"; fi
[ ! -s "$scratch/answers" ] && grep -q '^usage: drive' "$scratch/log" || fail "no usage line for a wrong option"
echo "drive answers as it should"
