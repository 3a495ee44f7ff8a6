// An XML tree that remembers its line numbers.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/Plan.h"

namespace mv::bake {

using Attributes = std::map<std::string, std::string, std::less<>>;

// An element, or a run of text if it has no name.
struct Element {
  std::string name;
  Attributes attributes;
  std::vector<Element> children;
  std::string text;
  int line = 0;

  // Empty if it has no such attribute.
  const std::string& operator[](std::string_view attribute) const;
  bool has(std::string_view attribute) const { return attributes.contains(attribute); }
};

Failure parseXml(const std::string& text, Element& root);

std::string escapedXml(std::string text);
std::string toMarkup(const std::string& name, const Attributes& attributes, const std::string& inside);

}  // namespace mv::bake
