// The planet. It seems to turn because its surface, and the cracks in it, slide by behind a round window.
// Its position is its lower left corner.
#pragma once

#include <array>

#include "engine/nodes/Sprite.h"
#include "shell/play/NodeList.h"

namespace mv::planet_shield {

class WaveSlope : public Node {
 public:
  static WaveSlope* create() { return make<WaveSlope>(); }
  WaveSlope();

  // Leaves a crack at that point of the window.
  void addBomb(Vec2 worldPosition);

  // Everything of the planet, its shadow too, is drawn within its own box and the room above it.
  void visit(Canvas& canvas, const Placement& parent) const override;

 private:
  void onBeforeVisitScissor(Canvas& canvas) const;
  void onAfterVisitScissor(Canvas& canvas) const;
  void update(float dt) override;

  Node* clip_ = nullptr;
  std::array<Sprite*, 2> surfaces_{};
  NodeList<Sprite> cracks_;
  int nextCrackZ_ = 100;
};

}  // namespace mv::planet_shield
