#!/bin/bash
# Which failed tests of a sanitizer run are given a second chance without the leak check, read from ctest's
# log as ctest writes it. $1 is the script that decides.
set -euo pipefail
decide=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

rule=----------------------------------------------------------
passed=$'[ RUN      ] Suite.Case\n[       OK ] Suite.Case (3 ms)\n[  PASSED  ] 1 test.\n'
tracer=$'Tracer caught signal 11: addr=0x0 pc=0x7f31 sp=0x7f20
==42==LeakSanitizer has encountered a fatal error.
==42==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==42==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n'
leak=$'==43==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 64 byte(s) in 1 object(s) allocated from:
    #0 0x4a2b in malloc

SUMMARY: AddressSanitizer: 64 byte(s) leaked in 1 allocation(s).\n'

# entry NAME OUTPUT: a test's record in the log.
entry() {
  printf '%s\n' "3/9 Testing: $1" "3/9 Test: $1" 'Command: "run_tests"' 'Directory: tests' \
    "\"$1\" start time: Dec 29 18:00 UTC" Output: "$rule"
  printf '%s' "$2"
  printf '%s\n' '<end of output>' 'Test time =   0.50 sec' "$rule" 'Test Failed.' "\"$1\" end time: Dec 29 18:00 UTC" \
    "\"$1\" time elapsed: 00:00:00" "$rule" ''
}

# failed NAME...: the list of failed tests.
failed() { for name in "$@"; do echo "3:$name"; done >"$scratch/failed"; }

# expect WHAT STATUS [NAME...]: the decision on what was written since the last case and, when it gives a
# second chance, the names that it gives it to.
expect() {
  local status=0
  "$decide" "$scratch/log" "$scratch/failed" >"$scratch/names" 2>/dev/null || status=$?
  [ "$status" = "$2" ] || { echo "FAILED: $1: status $status"; exit 1; }
  [ "$status" != 0 ] || [ "$(cat "$scratch/names")" = "$(printf '%s\n' "${@:3}")" ] ||
    { echo "FAILED: $1: $(cat "$scratch/names")"; exit 1; }
}

odd='Every/B.Case/"2048"  # GetParam() = "2048"'
{ entry A.Crash "$passed$tracer" && entry "$odd" "$passed$tracer"; } >"$scratch/log"
failed A.Crash "$odd"
expect "crashes of the tracer once the tests had passed" 0 A.Crash "$odd"

{ entry A.Fails $'[  FAILED  ] A.Fails (2 ms)\n' && entry B.Crash "$passed$tracer"; } >"$scratch/log"
failed A.Fails B.Crash
expect "a failure of its own, beside a crash of the tracer" 1

entry A.Leak "$passed$leak$tracer" >"$scratch/log"
failed A.Leak
expect "a leak in the test whose tracer crashed" 1

{ entry A.Leak "$passed$leak" && entry B.Many "$passed$tracer$tracer$tracer"; } >"$scratch/log"
failed A.Leak B.Many
expect "a leak, and another test with the tracer's crash three times" 1

for finding in '==44==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020' \
  'Board.cpp:31:7: runtime error: signed integer overflow'; do
  entry A.Fault "$finding"$'\n'"$tracer" >"$scratch/log"
  failed A.Fault
  expect "$finding" 1
done

entry A.Crash "$tracer" >"$scratch/log"
failed A.Crash A.Cras
expect "a failed test that the log does not hold" 1

failed
expect "no failed test" 1
echo "the leak check is skipped only where it crashed"
