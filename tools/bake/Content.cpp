/*
 * Reads a folder of sources into memory once and answers all later questions from there.
 */
#include "tools/bake/Content.h"

#include <filesystem>

#include "tools/bake/Files.h"
#include "tools/bake/svg/Drawings.h"

namespace mv::bake {

Content::Content(const std::string& folder) {
  // With an error code, a folder that cannot be opened gives empty content and no exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    const bool leftByAnEditor = name.starts_with('.') || name.ends_with('~');
    if (!entry.is_regular_file() || leftByAnEditor) continue;
    texts_[entry.path().lexically_relative(folder)] = readFile(entry.path()).value_or("");
  }
  for (const std::string& path : list("themes/", ".css")) themes_.push_back(stemOf(path));
  // Comes last, so that the texts and themes are there when Drawings gets this object.
  drawings_ = std::make_unique<Drawings>(*this);
}

// Defined here because the unique_ptr needs the whole of Drawings to delete it, and the header
// only declares it.
Content::~Content() = default;

const std::string* Content::find(const std::string& path) const {
  const auto found = texts_.find(path);
  return found == texts_.end() ? nullptr : &found->second;
}

std::vector<std::string> Content::list(std::string_view start, std::string_view ending) const {
  std::vector<std::string> paths;
  for (const auto& [path, text] : texts_) {
    if (path.starts_with(start) && path.ends_with(ending)) paths.push_back(path);
  }
  return paths;
}

}  // namespace mv::bake
