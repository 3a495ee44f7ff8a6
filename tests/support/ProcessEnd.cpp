/*
 * Waits for a child process and turns the way it ended into a test result, with words for the
 * failure. Waiting also reaps the child, so ask about each child once: a second question finds
 * nothing to wait for and fails.
 */
#include "tests/support/ProcessEnd.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace mv {
namespace {

// Its wait status once it has ended; none if it is no child of this process.
std::optional<int> endOf(pid_t child) {
  int status = 0;
  pid_t ended = -1;
  do {
    // A signal to this process can interrupt the wait while the child still runs, so that case
    // waits again.
    ended = waitpid(child, &status, 0);
  } while (ended < 0 && errno == EINTR);
  if (ended != child) return std::nullopt;
  return status;
}

testing::AssertionResult failure(pid_t child, std::optional<int> status) {
  return testing::AssertionFailure() << "process " << child << " "
                                     << (status ? describeEnd(*status) : "cannot be waited for");
}

}  // namespace

std::string describeEnd(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  // waitpid is not asked to report stopped children, so one that did not exit was killed by a
  // signal.
  return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
         ")";
}

testing::AssertionResult exitsWithSuccess(pid_t child) {
  const std::optional<int> status = endOf(child);
  // The status must be tested for a normal exit first, as the exit code has a meaning only then.
  if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return testing::AssertionSuccess();
  return failure(child, status);
}

testing::AssertionResult isKilledBy(pid_t child, int signal) {
  const std::optional<int> status = endOf(child);
  if (status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal) return testing::AssertionSuccess();
  return failure(child, status);
}

}  // namespace mv
