// Every SVG and stylesheet of the content, parsed once, with the drawings found by their ids.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/bake/svg/Stylesheet.h"
#include "tools/bake/svg/Xml.h"

namespace mv::bake {

struct SvgFile {
  std::string path;
  Failure failure;
  Element root;
  Stylesheet styles;
  std::map<std::string, const Element*> ids;
};

struct Drawing {
  const SvgFile* file;
  const Element* element;
};

class Drawings {
 public:
  explicit Drawings(const Content& content);

  // Null if there is no such SVG.
  const SvgFile* file(const std::string& path) const;
  // Looks in the SVG at `path` (which need not exist), then in its folder, then among the shared parts.
  std::optional<Drawing> find(const std::string& id, const std::string& path) const;

  const Stylesheet& sharedStyles() const { return sharedStyles_; }
  // Null if there is no such theme.
  const Stylesheet* themeStyles(const std::string& theme) const;

 private:
  std::map<std::string, SvgFile> files_;
  // By folder and id, as in "parts/#hero".
  std::map<std::string, Drawing> inFolders_;
  Stylesheet sharedStyles_;
  std::map<std::string, Stylesheet> themeStyles_;
};

}  // namespace mv::bake
