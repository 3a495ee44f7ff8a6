#!/bin/bash
# Installs what is missing, builds the game and its content, and opens it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages game
# A folder that test.sh has set up is used as it is.
[ -f build/build.ninja ] || configure release build OFF
cmake --build build --target marblevane drive
exec build/marblevane "$@"
