// A player with no plan: seeded taps, holds, drags, second fingers and tilt. Its draws are its own, so it
// does not disturb the game's. It keeps clear of the score bar's buttons.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Geometry.h"

namespace mv {

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : state_(seed * 2654435761u | 1) {}

  // Queues the input of one step.
  void act();
  void liftFingers();

 private:
  struct Finger {
    bool down = false;
    int stepsLeft = 0;  // until it is lifted, or until it comes down
    Vec2 position;
    Vec2 velocity;
  };

  void press(int index);
  void drag(int index);
  void lift(int index);
  Vec2 anywhere();
  Vec2 onSomething();
  int between(int low, int high);

  std::uint32_t state_;
  std::array<Finger, 2> fingers_{{{.stepsLeft = 1}, {.stepsLeft = 200}}};
};

}  // namespace mv
