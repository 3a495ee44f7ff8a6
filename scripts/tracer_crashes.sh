#!/bin/bash
# tracer_crashes.sh LOG FAILED: of the tests that ctest lists as failed in FAILED (its LastTestsFailed.log),
# prints those whose own output in LOG (its LastTest.log) shows LeakSanitizer's tracer crashing ("Tracer caught
# signal") and no finding of a sanitizer: no leak, which only the leak check that crashed can report, nor any
# other error. Fails, naming on standard error every failed test that is not such a crash, when there is one,
# and when no test failed at all.
set -euo pipefail

# In LOG each test's output lies between a line "Output:" and the line "<end of output>", after a line
# "N/M Testing: NAME".
awk -v failedList="$2" '
  BEGIN {
    while ((getline line <failedList) > 0) {
      sub(/^[0-9]+:/, "", line)
      failed[++count] = line
    }
  }
  !inside && /^[0-9]+\/[0-9]+ Testing: / {
    name = $0
    sub(/^[0-9]+\/[0-9]+ Testing: /, "", name)
    next
  }
  !inside && /^Output:$/ {
    inside = 1
    getline  # the rule under it
    next
  }
  inside {
    if (/^<end of output>$/) inside = 0
    if (/^Tracer caught signal/) crashed[name] = 1
    if (/ERROR: [A-Za-z]*Sanitizer|runtime error:/) found[name] = 1  # leaks, bad addresses, undefined behaviour
  }
  END {
    for (i = 1; i <= count; i++) {
      if (crashed[failed[i]] && !found[failed[i]]) {
        print failed[i]
      } else {
        print "failed, and not for a crash of the leak checker alone: " failed[i] >"/dev/stderr"
        refused = 1
      }
    }
    exit refused || count == 0
  }' "$1"
