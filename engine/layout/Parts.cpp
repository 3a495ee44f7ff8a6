/*
 * Follows a path of tags down the tree, and where that fails, reports the path and puts a
 * substitute under the starting node.
 */
#include "engine/layout/Parts.h"

#include "engine/base/Log.h"

namespace mv::detail {

Node* followTags(Node& from, std::initializer_list<int> tags) {
  Node* node = &from;
  for (const int tag : tags) node = node ? node->child(tag) : nullptr;
  return node;
}

void standInForPart(Node& from, std::initializer_list<int> tags, Node& substitute) {
  std::string path;
  for (const int tag : tags) path += " > " + std::to_string(tag);
  const Node* owner = &from;
  // Climbs to the nearest named ancestor, or to the top.
  for (; owner->name().empty() && owner->parent(); owner = owner->parent()) {
    path = " > " + std::to_string(owner->tag()) + path;
  }
  reportProblem("no such part, or one of another kind: " + owner->name() + path);

  // The hidden parent keeps the substitute unseen even if the caller shows it.
  Node* hidden = from.addChild(make<Node>());
  hidden->setVisible(false);
  hidden->addChild(&substitute);
}

}  // namespace mv::detail
