// The turning target, with the pencils and pick-ups in its rim and the count of pencils still to throw.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv {
class Label;
}

namespace mv::pencil_throw {

// Any two of these are reported when they touch, and none collide.
enum Category { kTarget = 5, kThrownPencil = 7, kStuckPencil = 9, kPickUp = 15 };
enum PickUpTag { kWatermelon = 1, kStar };

// Anchored at the middle of its lower edge, with its point up and no body.
Sprite* makePencil();
void attachPencilBody(Sprite& pencil, Category category);

class Target : public Sprite {
 public:
  explicit Target(int level);

  int pencilsLeft() const { return pencilsLeft_; }
  // Where in the window a thrown pencil meets the rim.
  Vec2 hitPoint() const;
  // Sticks one of the quota in there.
  void takePencil();

  void startSpin();
  void stopSpin();

 private:
  void addPencil(float degrees);
  void addPickUp(float degrees);
  void addToRim(Sprite& thing, float degrees, float radius);

  Label* leftLabel_ = nullptr;
  int pencilsLeft_ = 0;
  float spinPeriod_;       // s
  float spinDegrees_ = 0;  // in each period
};

}  // namespace mv::pencil_throw
