#include "tools/bake/AssetFolder.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "tools/bake/Files.h"
#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLedger = ".ledger";

std::string hashOf(const std::string& bytes) { return std::to_string(std::hash<std::string>()(bytes)); }

// This program is part of every recipe: another version of it may bake something else.
std::string fingerprint(const Job& job) {
  static const std::string program = hashOf(readFile("/proc/self/exe").value_or(""));
  std::string whole = (job.codeVersion.empty() ? program : job.codeVersion) + hashOf(job.recipe);
  for (const std::string& output : job.outputs) whole += '\n' + output;
  return hashOf(whole);
}

void markFinishedTasks(Batch& batch, const fs::path& folder) {
  const std::vector<std::string> lines = split(readFile(folder / kLedger).value_or(""));
  const std::set<std::string> finished(lines.begin(), lines.end());
  const auto present = [&](const std::string& output) { return fs::exists(folder / output); };
  for (Task& task : batch.tasks) {
    task.done = finished.contains(fingerprint(task.job)) && std::ranges::all_of(task.job.outputs, present);
  }
}

void writeLedger(Batch& batch, const fs::path& folder) {
  std::string lines;
  for (const Task& task : batch.tasks) {
    if (task.done) lines += fingerprint(task.job) + '\n';
  }
  if (Failure failure = writeFile(folder / kLedger, lines)) batch.errors.push_back(*failure);
}

void removeUnclaimed(const Batch& batch, const fs::path& folder) {
  std::set<std::string> claimed{kLedger};
  for (const Task& task : batch.tasks) claimed.insert(task.job.outputs.begin(), task.job.outputs.end());
  std::error_code ignored;
  const std::vector<fs::path> paths(fs::recursive_directory_iterator(folder, ignored), {});
  // Backwards, so that a folder comes after its files. One that is not empty then refuses to go.
  std::for_each(paths.rbegin(), paths.rend(), [&](const fs::path& path) {
    if (!claimed.contains(path.lexically_relative(folder))) fs::remove(path, ignored);
  });
}

}  // namespace

int updateAssetFolder(Batch& batch, const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_empty(folder, error) && !fs::exists(fs::path(folder) / kLedger, error)) {
    batch.errors.push_back(folder + " is neither empty nor a folder of baked assets");
    return 0;
  }
  markFinishedTasks(batch, folder);
  const auto outOfDate = std::ranges::count(batch.tasks, false, &Task::done);
  // Written before as well as after, so that an interrupted bake never vouches for a half-written file.
  writeLedger(batch, folder);
  removeUnclaimed(batch, folder);
  runBatch(batch, folder);
  writeLedger(batch, folder);
  return static_cast<int>(outOfDate);
}

}  // namespace mv::bake
