#!/bin/bash
# Checks that each folder includes only what lies below it, that no game includes another, and that the
# system's libraries stay where they belong.
set -euo pipefail
cd "$(dirname "$0")/.."

includes() { grep -rnE --include='*.h' --include='*.cpp' "^#include [\"<]($1)" "${@:2}" || true; }

upward() {
  local floors=(engine host core shell modes games app tools tests)
  for ((i = 0; i < ${#floors[@]} - 1; i++)); do
    includes "($(IFS='|' && echo "${floors[*]:i+1}"))/" "${floors[i]}"
  done
}

# A game's folder is one that the table of keys names.
sideways() {
  for game in $(sed -nE 's,^#include "((games|modes)/.*)/.*,\1,p' app/GameTable.cpp); do
    includes "$game/" games modes | grep -v "^$game/" || true
  done
}

libraries() {
  includes 'SDL|GLES2/|sqlite3|curl/|chipmunk/' core shell modes games app
  includes 'box2d/' engine host core shell modes games app | grep -v '^games/physics/hill_car/' || true
}

faults=$(upward && sideways && libraries)
[ -z "$faults" ] || { printf 'These includes cross a boundary:\n%s\n' "$faults" >&2; exit 1; }
