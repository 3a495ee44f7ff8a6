// The style of the element that is being composed: the rules that match it and the variables that it sees.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/svg/Stylesheet.h"

namespace mv::bake {

class Cascade {
 public:
  // Later sheets win.
  explicit Cascade(std::vector<const Stylesheet*> sheets) : sheets_(std::move(sheets)) {}

  // Adds a sheet, unless it is there, so that only the last one wins over it.
  void include(const Stylesheet& sheet);

  // Goes down into an element and gives its whole style, with `var()` still in it.
  std::string enter(const std::string& classes, const std::string& style);
  void leave() { levels_.pop_back(); }
  size_t depth() const { return levels_.size(); }

  // The text with each `var()` replaced by its value here.
  std::string resolve(std::string text);
  // A variable that `resolve` did not find, if there was one.
  const std::optional<std::string>& unknownVariable() const { return unknownVariable_; }

  // The rules that are left to the renderer.
  std::string otherRules() const;

 private:
  struct Level {
    Classes classes;
    std::map<std::string, std::string> variables;
  };

  bool matches(const ClassRule& rule) const;
  Declarations matchingDeclarations() const;
  const std::string* findVariable(const std::string& name) const;

  std::vector<const Stylesheet*> sheets_;
  std::vector<Level> levels_;
  std::optional<std::string> unknownVariable_;
};

}  // namespace mv::bake
