// One side wall, and the set of spikes that slides out of it and back in.
#pragma once

#include "engine/nodes/Sprite.h"
#include "shell/play/NodeList.h"

namespace mv::spiked_walls {

// How far from the edge of the floor, the ceiling or a wall a spike's centre is.
inline constexpr float kSpikeOffset = 19.2f;

// The theme's spike, turned clockwise from pointing up.
Sprite* makeSpike(float degrees);

class SpikeWall {
 public:
  enum class Side { Left, Right };

  // The spikes become children of `game`.
  SpikeWall(Node& game, Side side) : game_(game), side_(side) {}

  static int slotCount();

  float inwards() const { return side_ == Side::Left ? 1 : -1; }
  float edge() const;
  float facing() const { return side_ == Side::Left ? 90 : 270; }  // degrees clockwise from up
  std::vector<Sprite*> spikes() const { return spikes_.all(); }    // those that are sliding too

  // Slides out a new set. Some of the `count` usually miss the wall and are never seen.
  void grade(int count);
  void hide();
  void freeze();
  void clear();

 private:
  Vec2 slot(int index) const;

  Node& game_;
  Side side_;
  NodeList<Sprite> spikes_;
};

}  // namespace mv::spiked_walls
