/*
 * Names scratch files, starts programs on them and keeps the first thing that went wrong. What a
 * program prints goes to a log of its own, which is read back once the program has ended and
 * decides, with the exit status, whether the chain goes on. The folder is removed with all its
 * files when the Workbench goes.
 */
#include "tools/bake/sound/Workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tools/bake/Files.h"
#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

// The wait status, or nothing if the program could not be started.
std::optional<int> runLogged(std::vector<std::string>& command, const std::string& log) {
  // posix_spawnp takes pointers into the words themselves, ended by a null.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT,
                                   S_IRUSR | S_IWUSR);
  // Must follow the opening above, or errors would go to the caller's own output.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);

  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child) return std::nullopt;
  return status;
}

}  // namespace

Workbench::Workbench() {
  std::error_code ignored;
  std::string folder = std::filesystem::temp_directory_path(ignored) / "marblevane-bake-XXXXXX";
  // mkdtemp writes the real name over the X's. If it fails, folder_ stays empty and the destructor
  // removes nothing.
  if (mkdtemp(folder.data())) {
    folder_ = folder;
  } else {
    failure_ = "cannot make the scratch folder " + folder;
  }
}

Workbench::~Workbench() {
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::string Workbench::newFile(const std::string& ending) {
  return folder_ + '/' + std::to_string(++fileCount_) + ending;
}

std::string Workbench::newFile(const std::string& ending, const std::string& text) {
  std::string file = newFile(ending);
  if (!failure_) failure_ = writeFile(file, text);
  return file;
}

void Workbench::run(std::vector<std::string> command) {
  if (failure_) return;
  const std::string log = newFile(".log");
  const std::optional<int> status = runLogged(command, log);
  const std::string printed = trimmed(readFile(log).value_or(""));
  // The whole wait status is tested, so a program killed by a signal fails as well.
  if (!status) {
    failure_ = "cannot run " + command[0] + "; see scripts/packages.txt";
  } else if (*status != 0 || !printed.empty()) {
    failure_ = command[0] + " failed: " + printed;
  }
}

}  // namespace mv::bake
