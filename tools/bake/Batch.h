// The jobs of many sources, planned together and checked against each other.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Plan.h"

namespace mv::bake {

struct Task {
  std::string source;
  Job job;
  bool done = false;
};

struct Batch {
  std::vector<Task> tasks;
  // One line each, starting with the source.
  std::vector<std::string> errors;
};

Batch planBatch(const Content& content, const std::vector<std::string>& sources);
// Runs the tasks that are not done yet, with their outputs going below `folder`.
void runBatch(Batch& batch, const std::string& folder);

}  // namespace mv::bake
