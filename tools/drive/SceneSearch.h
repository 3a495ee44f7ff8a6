// Ways to look through the running scene from outside.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace mv {

// The node and everything below it: parents before their children, siblings in draw order.
std::vector<Node*> subtreeOf(Node* root);

// The node's C++ class, without its namespace.
std::string kindOf(const Node& node);

}  // namespace mv
