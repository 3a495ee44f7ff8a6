// A node's subscription to input, paused and ended with the node's other tasks.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

template <class Handlers>
struct Listener : Task {
  Listener(Node& owner, Handlers given) : Task(owner, Kind::Listener), handlers(std::move(given)) {}

  Handlers handlers;
};

template <class Handlers>
void collectListeners(const Node& node, std::vector<Ref<Listener<Handlers>>>& found) {
  int index = node.childCount() - 1;
  for (; index >= 0 && node.childAt(index)->z() >= 0; --index) collectListeners(*node.childAt(index), found);
  for (Task* task : node.tasks()) {
    if (task->kind() != Task::Kind::Listener) continue;
    if (auto* listener = dynamic_cast<Listener<Handlers>*>(task)) found.push_back(listener);
  }
  for (; index >= 0; --index) collectListeners(*node.childAt(index), found);
}

// The listeners of one kind in a subtree, in the reverse of the order in which their nodes are drawn.
template <class Handlers>
std::vector<Ref<Listener<Handlers>>> listenersTopmostFirst(const Node& root) {
  std::vector<Ref<Listener<Handlers>>> found;
  collectListeners(root, found);
  return found;
}

}  // namespace mv
