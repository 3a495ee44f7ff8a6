// Ways to look through the running scene from outside.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Stage.h"

namespace mv {

// The node and everything below it: parents before their children, siblings in draw order.
std::vector<Node*> subtreeOf(Node* root);

// The first T in the running scene, if there is one.
template <class T>
T* findInScene() {
  for (Node* node : subtreeOf(stage().scene())) {
    if (T* match = dynamic_cast<T*>(node)) return match;
  }
  return nullptr;
}

// The node's C++ class, without its namespace.
std::string kindOf(const Node& node);

}  // namespace mv
