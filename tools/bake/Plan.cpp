/*
 * Collects the jobs of one source and keeps the first failure reported.
 */
#include "tools/bake/Plan.h"

#include "tools/bake/Content.h"
#include "tools/bake/Files.h"

namespace mv::bake {

Plan::Plan(const Content& content, std::string source) : content_(content), source_(std::move(source)) {}

const std::string& Plan::text() const { return *content_.find(source_); }

void Plan::write(std::string output, std::string bytes) {
  // The bytes double as the recipe, and the job holds its own copy of them.
  add({{std::move(output)}, bytes, [bytes](const auto& files) { return writeFile(files[0], bytes); }});
}

void Plan::fail(std::string reason) {
  if (!failure_) failure_ = std::move(reason);
}

}  // namespace mv::bake
