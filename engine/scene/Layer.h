// A node of the window's size. It is placed by its lower left, and scales and turns about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

class Layer : public Node {
 public:
  Layer();

  Transform toParent() const override;
};

}  // namespace mv
