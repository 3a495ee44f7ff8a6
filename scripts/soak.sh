#!/bin/bash
# The long form of the hardest tests, under the sanitizers: half an hour of random play in every game (ten
# minutes on each screen), ten minutes against servers of the tests' own and ten more with the store taken by
# another process and second copies started beside the program, ten of portraits of every kind and ten of a
# ranking of 5,000 stored friends with their portraits flung through, 200 kills in mid-play and a kill after
# every step of every reward, and ten minutes of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

MV_SOAK_SECONDS=600 MV_SOAK_KILLS=200 MV_SOAK_EVERY_STEP=1 ./test.sh --sanitize --timeout 3600 \
  -R 'TakesRandomPlay|Hardship|ServerSoak|RewardKill'
scripts/fuzz.sh 600
