// One side wall, and the set of spikes that slides out of it and back in.
#pragma once

#include <functional>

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

  // Slots past the cap stay empty.
  void setSlotCount(int count) { slotCount_ = count; }

  float inwards() const { return side_ == Side::Left ? 1 : -1; }
  float edge() const;
  float facing() const { return side_ == Side::Left ? 90 : 270; }  // degrees clockwise from up
  std::vector<Sprite*> spikes() const { return spikes_.all(); }    // those that are sliding too

  // Slides out a new set. Some of the `count` usually miss the wall and are never seen.
  void grade(int count);
  // Slides the present set away, and hands each spike to `hidden` once it is out of sight.
  void hide(const std::function<void(Sprite*)>& hidden);
  // Takes the spike out of the set and the scene.
  void remove(Sprite* spike);
  void freeze();
  void clear();

 private:
  Vec2 slot(int index) const;

  Node& game_;
  Side side_;
  NodeList<Sprite> spikes_;
  int slotCount_ = 0;
};

}  // namespace mv::spiked_walls
