// One block of the wire. It changes colour and dips once the ball has landed on it.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::wire_bouncer {

class WireBlock : public Sprite {
 public:
  static constexpr Size kSize{138, 41};

  static WireBlock* createBlock(std::string_view picture) { return make<WireBlock>(picture); }
  explicit WireBlock(std::string_view picture) : Sprite(picture, {{}, kSize}) {}

  // The block made just before it, while that one is still on the wire. None for the first ten.
  WireBlock* getLastWireBlock() const { return lastWireBlock_; }
  void setLastWireBlock(WireBlock* block) { lastWireBlock_ = block; }
  // How many items were placed on it.
  int getCollideCount() const { return collideCount_; }
  void setCollideCount(int count) { collideCount_ = count; }

  // In the wire's space. Both ends count.
  bool spans(float across) const { return std::abs(across - x()) <= kSize.width / 2; }
  float top() const { return y() + kSize.height / 2; }

 private:
  WireBlock* lastWireBlock_ = nullptr;
  int collideCount_ = 0;
};

}  // namespace mv::wire_bouncer
