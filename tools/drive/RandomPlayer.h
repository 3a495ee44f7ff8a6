// A player with no plan: seeded taps, holds, drags, second fingers and tilt. Its draws are its own, so it
// does not disturb the game's. It keeps clear of the score bar's buttons.
//
// Unless it is asked to play as a person would, it also does what no screen does but a device may: touches
// far outside the window, at the largest numbers there are or at no number at all, exactly on a node's
// position, and tilts as absurd. Every game behind the engine's input is tried with them on every run.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Geometry.h"

namespace mv {

class RandomPlayer {
 public:
  enum class Reach { Anything, AsAPerson };

  explicit RandomPlayer(std::uint32_t seed, Reach reach = Reach::Anything)
      : state_(seed * 2654435761u | 1), wild_(reach == Reach::Anything) {}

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
  Vec2 beyondReason();
  float farOff(float reachable, float extent);
  bool oneIn(int chances) { return wild_ && between(1, chances) == 1; }
  int between(int low, int high);

  std::uint32_t state_;
  bool wild_;
  std::array<Finger, 2> fingers_{{{.stepsLeft = 1}, {.stepsLeft = 200}}};
};

}  // namespace mv
