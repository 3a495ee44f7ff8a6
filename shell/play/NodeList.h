// The bullets, enemies or pick-ups of a game, oldest first. A node that leaves its parent leaves the list
// with it, so nothing has to be struck off and nothing can dangle.
//
//   bullets_.add(addChild(bullet))->run(sequence(moveBy(1, way), removeSelf()));
//   for (Sprite* bullet : bullets_.all()) ...
#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace mv {

template <class T>
class NodeList {
 public:
  // The node must have its parent already.
  T* add(T* node) {
    std::erase_if(nodes_, [](const Ref<T>& old) { return !old->parent(); });
    nodes_.emplace_back(node);
    return node;
  }

  // A copy, safe to walk while nodes come and go.
  std::vector<T*> all() const {
    std::vector<T*> present;
    for (T* node : nodes_) {
      if (node->parent()) present.push_back(node);
    }
    return present;
  }

  // The oldest that passes the test, if any.
  template <class Test>
  T* first(Test test) const {
    for (T* node : nodes_) {
      if (node->parent() && test(*node)) return node;
    }
    return nullptr;
  }

  // Takes them all out of the scene.
  void removeAll() {
    for (T* node : all()) node->removeFromParent();
  }

 private:
  std::vector<Ref<T>> nodes_;
};

}  // namespace mv
