// A pin: a dozing marble that wakes with a start when it is hit, or a watermelon.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::bowling {

class BowLing : public Sprite {
 public:
  static BowLing* create(std::string_view picture) { return make<BowLing>(picture); }
  explicit BowLing(std::string_view picture) : Sprite(picture) {}

  // Whether it has been hit. A watermelon never counts as hit.
  bool getColState() const { return colState_; }
  void setColState(bool hit) { colState_ = hit; }

 private:
  bool colState_ = false;
};

}  // namespace mv::bowling
