// How a process that a test started ended. A child that crashed, or in which a sanitizer found something
// (which ends it with a status of its own, one that no child here uses), never passes for one that did its
// work:
//
//   const pid_t child = fork();
//   if (child == 0) _exit(work() ? 0 : 1);
//   EXPECT_TRUE(exitsWithSuccess(child));
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

namespace mv {

// In words: "exited with status 1", "was killed by signal 11 (Segmentation fault)".
std::string describeEnd(int status);

// Each waits for the child to end, and succeeds if it ended so; the failure says how it did end.
testing::AssertionResult exitsWithSuccess(pid_t child);
testing::AssertionResult isKilledBy(pid_t child, int signal);

}  // namespace mv
