/*
 * Spawns the program and talks to it a line at a time: a command goes down a socket to its
 * standard input, and an answer comes back through a pipe, while standard error goes to a file.
 * `status_` is set once the process has been waited for, and from then on commands, `end` and
 * `kill` no longer touch it.
 */
#include "tests/support/DriveProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/base/Files.h"

namespace mv {

// The process number and this object's address keep apart the files of copies that are alive
// together.
DriveProcess::DriveProcess(const LaunchOptions& options)
    : saidFile_(testing::TempDir() + "drive-said-" + std::to_string(getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this))) {
  int input[2];  // a socket, so that a write to a copy that has ended fails rather than raising SIGPIPE
  int output[2];
  // Close-on-exec leaves the child just the duplicates made below. An inherited spare of the
  // command end would keep its input from ever ending.
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input), 0);
  EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, saidFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<std::string> words = {MV_DRIVE,
                                    "--data",
                                    options.dataFolder,
                                    "--time",
                                    std::to_string(options.time),
                                    "--seed",
                                    std::to_string(options.seed)};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&child_, MV_DRIVE, &actions, nullptr, arguments.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // With the child's ends closed here, reading meets the end of file once the child is gone,
  // rather than waiting for ever.
  close(input[0]);
  close(output[1]);
  commands_ = input[1];
  answers_ = fdopen(output[0], "r");
}

DriveProcess::~DriveProcess() {
  if (!status_) kill();
  std::fclose(answers_);
  std::error_code error;
  std::filesystem::remove(saidFile_, error);
}

std::optional<std::string> DriveProcess::obey(const std::string& command) {
  const std::string line = command + "\n";
  if (status_ ||
      send(commands_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
    return std::nullopt;
  }
  char* answer = nullptr;
  std::size_t capacity = 0;
  const ssize_t length = getline(&answer, &capacity, answers_);
  std::optional<std::string> said;
  // The length counts the line break, which is dropped; at the end of file it is -1, and there is
  // no answer.
  if (length > 0) said.emplace(answer, length - 1);
  std::free(answer);
  return said;
}

int DriveProcess::end() {
  if (status_) return *status_;
  // Closing the socket is the end of input for the child, so it must come before the wait.
  close(commands_);
  int status = 0;
  waitpid(child_, &status, 0);
  // A copy killed by SIGKILL, signal 9, gives 137.
  status_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return *status_;
}

void DriveProcess::kill() {
  if (status_) return;
  ::kill(child_, SIGKILL);
  end();
}

std::string DriveProcess::said() const { return readFile(saidFile_).value_or(""); }

}  // namespace mv
