// The text of every source, read once. Paths are relative to the content folder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv::bake {

class Drawings;

class Content {
 public:
  explicit Content(const std::string& folder);
  ~Content();

  // Null if there is no such source.
  const std::string* find(const std::string& path) const;
  // The paths that start and end so, sorted.
  std::vector<std::string> list(std::string_view start = "", std::string_view ending = "") const;
  // One for each stylesheet in themes/, sorted.
  const std::vector<std::string>& themes() const { return themes_; }
  const Drawings& drawings() const { return *drawings_; }

 private:
  std::map<std::string, std::string> texts_;
  std::vector<std::string> themes_;
  std::unique_ptr<Drawings> drawings_;
};

}  // namespace mv::bake
