// A drum to hop on, which grows as it comes nearer and may carry a pick-up. Its x counts from the middle
// of the window, and its tag is its slot: 1 under the hero, 2 to 4 behind that.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::pad_hopper {

class Pad : public Sprite {
 public:
  enum PickUp { kStar = 9, kWatermelon = 10 };  // the tags of those children
  static constexpr int kSlotLabel = 123;        // the tag of its slot number, which is never shown

  static constexpr float kFarY = 980;  // where pads appear

  Pad(int slot, Vec2 position);

  void appear() { fadeInLate(*this); }
  void slide(float distance);
  void carry(PickUp kind);
  // Scales it for its distance and lets it drift outwards.
  void followPerspective(float dt);

  bool isUnder(float worldX) const;
  // The pick-up of that kind, if it carries one within the hero's box.
  Node* pickUpWithin(PickUp kind, const Rect& heroBox) const;
  void showLanding();

 private:
  static void fadeInLate(Node& node);
  void rescale();
};

}  // namespace mv::pad_hopper
