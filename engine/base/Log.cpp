/*
 * Writes lines to a sink or standard error under one mutex, and gathers distinct problems until
 * they are taken.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Singleton.h"

namespace mv {
namespace {

struct Output {
  std::mutex mutex;
  std::function<void(std::string_view)> sink;
};

Output& output() {
  // Not a Singleton, so the sink outlasts destroySingletons.
  static Output instance;
  return instance;
}

struct Problems : Singleton<Problems> {
  std::set<std::string> seen;
  std::vector<std::string> untaken;
};

}  // namespace

void logLine(std::string_view line) {
  const std::lock_guard lock(output().mutex);
  // The sink runs with the mutex held, so it must not log or replace the sink itself.
  if (output().sink) return output().sink(line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(std::function<void(std::string_view)> sink) {
  const std::lock_guard lock(output().mutex);
  output().sink = std::move(sink);
}

void reportProblem(const std::string& problem) {
  Problems& problems = *Problems::getInstance();
  // takeProblems leaves `seen` alone, so a problem already taken is not reported again.
  if (!problems.seen.insert(problem).second) return;
  problems.untaken.push_back(problem);
  logLine("problem: " + problem);
}

std::vector<std::string> takeProblems() { return std::exchange(Problems::getInstance()->untaken, {}); }

}  // namespace mv
