/*
 * Flattens a node tree into a list, depth first, and turns a node's runtime type into a readable
 * name.
 */
#include "tools/drive/SceneSearch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace mv {
namespace {

void collect(Node* node, std::vector<Node*>& nodes) {
  nodes.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) collect(node->childAt(i), nodes);
}

}  // namespace

std::vector<Node*> subtreeOf(Node* root) {
  std::vector<Node*> nodes;
  if (root) collect(root, nodes);
  return nodes;
}

std::string kindOf(const Node& node) {
  const char* mangled = typeid(node).name();
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string name = plain ? plain.get() : mangled;
  // Searches back from the first angle bracket, so that colons in template arguments do not count:
  // mv::List<mv::Ball> gives List<mv::Ball>.
  const std::size_t lastColon = name.rfind(':', name.find('<'));
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace mv
