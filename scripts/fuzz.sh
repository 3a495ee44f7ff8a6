#!/bin/bash
# Fuzzes the readers of the saved record, the configuration, the servers' replies (the player's own copy
# among them), the identity and friends that the store keeps, and pictures of every kind that SDL_image
# reads, of which only the needed ones may be decoded. A single allocation over 64 MiB is a finding: no
# reader may trust a size it was given.
# Usage: scripts/fuzz.sh [seconds for each]. Findings land in build/fuzz; add them to tests/fuzz/seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/fuzz
mkdir -p $out
clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -o $out/fuzzer \
  -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION \
  -fsanitize-ignorelist=tests/fuzz/ignorelist.txt tests/fuzz/Fuzzer.cpp tests/support/FuzzTargets.cpp \
  core/config/ConfigFile.cpp core/data/SavedRecord.cpp core/social/{ServerReplies,SocialRecords}.cpp engine/base/Format.cpp \
  core/util/QMLib.cpp engine/base/{Files,Json,Log,Ref,Singleton}.cpp engine/render/{Bitmap,PictureHeader,PngReader}.cpp \
  $(pkg-config --cflags --libs sdl2 SDL2_image libdeflate)

fuzz() {
  local target=$1
  mkdir -p "$out/$target"
  FUZZ_TARGET=$target $out/fuzzer -max_total_time="$seconds" -malloc_limit_mb=64 -artifact_prefix="$out/$target-" \
    "$out/$target" "tests/fuzz/seeds/$target" 2>"$out/$target.log" || { cat "$out/$target.log"; return 1; }
  echo "$target: $(tail -n 1 "$out/$target.log")"
}

seconds=${1:-30}
jobs=()
for seeds in tests/fuzz/seeds/*; do
  fuzz "$(basename "$seeds")" &
  jobs+=($!)
done
for job in "${jobs[@]}"; do wait "$job"; done
