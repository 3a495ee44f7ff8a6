// A piece in the tray, which follows a finger, and the look of every ring.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/ui/Widget.h"
#include "games/board/rings/Block.h"

namespace mv::rings {

inline constexpr std::array<Color, 8> kPalette{{{255, 149, 21},
                                                {45, 198, 250},
                                                {213, 60, 255},
                                                {255, 63, 63},
                                                {109, 203, 29},
                                                {145, 72, 255},
                                                {255, 98, 141},
                                                {37, 129, 255}}};

Sprite* makeRing(int size, int color);

// A ring of a tray piece is tagged so that its tag divided by 10 is its size, counted from 1.
constexpr int trayRingTag(int size, int color) { return 10 * (size + 1) + color; }

// Grows a node from nothing, with a wobble.
Action popIn(float growSeconds);

class RingPiece : public Widget {
 public:
  static constexpr Vec2 kAboveFinger{0, 100};  // so that the hand does not hide it

  // Tagged with its place in the tray.
  RingPiece(const Block& rings, int slot, Vec2 home);

  const Block& rings() const { return rings_; }

  void lift(Vec2 finger);
  void follow(Vec2 finger);
  void goHome();

 private:
  Block rings_;
  Vec2 home_;
};

}  // namespace mv::rings
