// One cube of the staircase. A hole is a block too, shrunk and unseen, so that it can be filled in.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::cube_stairs {

// The tags of what may stand on a block.
enum Item { kStar = 1, kOrange = 2, kWatermelon = 3, kObstacle = 9 };

class Block : public Sprite {
 public:
  Block(int stage, const std::string& obstaclePicture);

  bool isSolid() const { return opacity() != 0; }
  Vec2 standingPoint() const { return {width() / 2, height() * 2 / 3}; }

  void carry(Sprite* item, Item kind);
  void hidePickups();
  void takeLanding();

  // Makes a block whole and clears its obstacle, as the `index`th row of a cascade.
  static Action boxShowAction(int index);

 private:
  static Sprite* createPolka(const std::string& picture);
};

}  // namespace mv::cube_stairs
