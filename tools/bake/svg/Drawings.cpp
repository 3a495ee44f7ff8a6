/*
 * Parses each SVG and stylesheet of the content once, in the constructor, and answers the later
 * lookups from maps. The ids and drawings are raw pointers into the parsed trees. They hold
 * because a std::map never moves its nodes and the trees do not change once indexed.
 */
#include "tools/bake/svg/Drawings.h"

#include "tools/bake/Content.h"
#include "tools/bake/Files.h"
#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

const std::string kSharedFolder = "parts/";

void index(SvgFile& file, const Element& element) {
  // The first element with an id keeps it. A repeat only marks the file as failed, with the last
  // repeat met as the reason.
  if (element.has("id") && !file.ids.emplace(element["id"], &element).second) {
    file.failure =
        "line " + std::to_string(element.line) + ": the id " + inQuotes(element["id"]) + " is taken";
  }
  for (const Element& child : element.children) {
    // The text of a <style> lies in its nameless children, not in the element itself.
    if (element.name == "style") file.styles.add(child.text);
    index(file, child);
  }
}

}  // namespace

Drawings::Drawings(const Content& content) {
  for (const std::string& path : content.list("", ".svg")) {
    SvgFile& file = files_[path];
    file.path = path;
    file.failure = parseXml(*content.find(path), file.root);
    index(file, file.root);
    // emplace keeps what is there: if two files of a folder share an id, the one listed first
    // answers for the folder.
    for (const auto& [id, element] : file.ids)
      inFolders_.emplace(folderOf(path) + '#' + id, Drawing{&file, element});
  }
  for (const std::string& path : content.list(kSharedFolder, ".css")) sharedStyles_.add(*content.find(path));
  for (const std::string& path : content.list("themes/", ".css"))
    themeStyles_[stemOf(path)].add(*content.find(path));
}

const SvgFile* Drawings::file(const std::string& path) const {
  const auto found = files_.find(path);
  return found == files_.end() ? nullptr : &found->second;
}

std::optional<Drawing> Drawings::find(const std::string& id, const std::string& path) const {
  if (const SvgFile* own = file(path); own && own->ids.contains(id)) return Drawing{own, own->ids.at(id)};
  for (const std::string& folder : {folderOf(path), kSharedFolder}) {
    if (const auto found = inFolders_.find(folder + '#' + id); found != inFolders_.end())
      return found->second;
  }
  return std::nullopt;
}

const Stylesheet* Drawings::themeStyles(const std::string& theme) const {
  const auto found = themeStyles_.find(theme);
  return found == themeStyles_.end() ? nullptr : &found->second;
}

}  // namespace mv::bake
