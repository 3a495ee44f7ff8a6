#!/bin/bash
# Installs what is missing, builds everything and runs the tests. It needs no display or sound device.
#
#   ./test.sh [--sanitize] [ctest options, such as -R Store]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=release folder=build
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize folder=build-sanitize
  shift
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
fi

install_packages game tests
configure "$preset" "$folder" ON
cmake --build "$folder"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600 "$@"
