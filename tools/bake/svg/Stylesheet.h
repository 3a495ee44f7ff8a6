// CSS, sorted into what the bake applies itself and what it leaves to the renderer. The renderer knows no
// variables, so the bake applies every rule that selects by classes alone.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mv::bake {

struct Declaration {
  std::string property;
  std::string value;
};
using Declarations = std::vector<Declaration>;
using Classes = std::vector<std::string>;

// Such as `.night .lamp.lit { ... }`.
struct ClassRule {
  std::vector<Classes> path;  // outermost first
  int specificity = 0;
  int order = 0;
  Declarations declarations;
};

struct Stylesheet {
  std::map<std::string, std::string> rootVariables;
  // By a class that the styled element itself must have.
  std::multimap<std::string, ClassRule> classRules;
  std::string otherRules;

  void add(std::string css);
};

Declarations parseDeclarations(std::string_view text);

}  // namespace mv::bake
