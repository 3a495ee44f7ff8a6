#!/bin/bash
# Installs what is missing, builds everything and runs the tests. It needs no display or sound device.
#
#   ./test.sh [--sanitize | --threads] [ctest options, such as -R Store]
#
# --threads runs the tests of what crosses threads (the event hub, the device's news, the network, pictures from
# outside) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=release folder=build
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize folder=build-sanitize
  shift
  # A finding ends a process with a status of its own, so that it can never pass for one that a test expects,
  # such as the 1 of a copy of the program that refuses to start.
  export ASAN_OPTIONS=detect_leaks=1:exitcode=23 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=23
elif [ "${1:-}" = --threads ]; then
  preset=threads folder=build-threads
  shift
  export TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/threads.supp"
  set -- -R 'EventHubTest|GameApplicationTest|SocialTest|HttpClientTest|OutsidePictureTest|StoredPortraitsTest' "$@"
fi

install_packages game tests
configure "$preset" "$folder" ON
cmake --build "$folder"
run_tests() { ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600 "$@"; }
if run_tests "$@"; then exit 0; fi

# LeakSanitizer's own tracer now and then crashes at exit after a test has passed ("Tracer caught signal 11"),
# more often in some tests than others. A failed test whose own output shows that crash and no other finding
# runs once more, without the leak check that could not run, and must pass. Any other failure fails the run.
[ "$preset" = sanitize ] || exit 1
results="$folder/Testing/Temporary"
crashed=$(scripts/tracer_crashes.sh "$results/LastTest.log" "$results/LastTestsFailed.log") || exit 1
echo "The leak checker crashed after these tests had passed: running them once more without it." >&2
echo "$crashed" >&2
# The names, matched whole and each character for itself.
only=$(sed 's/[][\\.*+?^$(){}|]/\\&/g' <<<"$crashed" | paste -sd '|')
# The caller's other options, such as a longer timeout, still hold; its choice of tests gives way to these.
kept=()
while (($#)); do
  case $1 in
    -R | --tests-regex) shift 2 || shift ;;
    *) kept+=("$1") && shift ;;
  esac
done
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 run_tests "${kept[@]}" -R "^($only)$"
