/*
 * Turns sources into tasks and runs them. Planning gives each source a plan of its own, works on
 * the plans in parallel, then gathers their jobs and failures one after another in the order of
 * the sources. The outputs are checked only after that, since a clash shows only across sources.
 * Running skips the tasks marked as done and marks those that succeed, so the caller can tell
 * afterwards what is there.
 */
#include "tools/bake/Batch.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "tools/bake/Kinds.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

namespace fs = std::filesystem;

std::string blame(const std::string& source, const std::string& reason) {
  return "content/" + source + ": " + reason;
}

// A path must be in its normal form, so "a/../b.png" is refused. "../x.png" is normal already and
// falls to the test for a leading dot, which also protects the ledger's name. A "{" left over
// means a placeholder that nothing filled in.
bool isAssetPath(const std::string& output) {
  const fs::path path = output;
  return path.is_relative() && path.has_filename() && path.lexically_normal().string() == output &&
         !output.starts_with('.') && !contains(output, "{");
}

void checkOutputs(Batch& batch) {
  std::map<std::string, std::string> owners;
  for (const Task& task : batch.tasks) {
    for (const std::string& output : task.job.outputs) {
      // The first to name an output stays its owner, so a later source gets the blame and the
      // message names the earlier one.
      const auto [owner, first] = owners.emplace(output, task.source);
      if (!isAssetPath(output)) {
        batch.errors.push_back(blame(task.source, inQuotes(output) + " is not an asset path"));
      } else if (!first) {
        batch.errors.push_back(blame(task.source, output + " is already baked by content/" + owner->second));
      }
    }
  }
}

Failure runJob(const Job& job, const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code ignored;  // Whatever goes wrong here also fails the writing, which reports it.
  for (const std::string& output : job.outputs) {
    const fs::path file = folder / output;
    fs::create_directories(file.parent_path(), ignored);
    // An old file must go first, or the check after the run would take it for a new one.
    fs::remove(file, ignored);
    files.push_back(file);
  }
  if (Failure failure = job.run(files)) return failure;
  for (const std::string& file : files) {
    if (!fs::exists(file, ignored)) return file + " was not written";
  }
  return std::nullopt;
}

}  // namespace

Batch planBatch(const Content& content, const std::vector<std::string>& sources) {
  std::vector<Plan> plans;
  for (const std::string& source : sources) plans.emplace_back(content, source);
  // The list is complete before the threads start, since they hold references into it.
  inParallel(plans, planSource);

  Batch batch;
  for (Plan& plan : plans) {
    if (plan.failure()) {
      batch.errors.push_back(blame(plan.source(), *plan.failure()));
      continue;
    }
    for (Job& job : plan.jobs()) batch.tasks.push_back({plan.source(), std::move(job)});
  }
  checkOutputs(batch);
  return batch;
}

void runBatch(Batch& batch, const std::string& folder) {
  std::mutex errorsMutex;
  inParallel(batch.tasks, [&](Task& task) {
    if (task.done) return;
    const Failure failure = runJob(task.job, folder);
    task.done = !failure;
    // Each thread has a task to itself, but the errors are shared.
    const std::lock_guard lock(errorsMutex);
    if (failure) batch.errors.push_back(blame(task.source, *failure));
  });
}

}  // namespace mv::bake
