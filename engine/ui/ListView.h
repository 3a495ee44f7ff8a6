// A scrolling column of items, from the top down. Each takes up its own height.
#pragma once

#include "engine/ui/ScrollView.h"

namespace mv {

class ListView : public ScrollView {
 public:
  explicit ListView(Size size) : ScrollView(size, Axis::Vertical) {}

  void addItem(Node* item);
  // The items below it close up.
  void removeItem(Node* item);
  std::vector<Node*> items() const { return container().children(); }

 private:
  void arrange();
};

}  // namespace mv
