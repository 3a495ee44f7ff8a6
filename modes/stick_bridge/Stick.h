// The stick, which turns about its foot. Its picture is its greatest length.
#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"

namespace mv::stick_bridge {

class Stick : public Sprite {
 public:
  Stick();

  float length() const { return width() * scaleX(); }

  // Hides it, shrunk to a stub.
  void putAway();
  // Stands it up at `x`, to grow until it is stopped.
  void startGrowing(float x);
  void stopGrowing() { stopAllTimers(); }
  // Kicked over after a moment, it lies level 0.56 s from now.
  void StickPutDown(std::optional<float> fittedLength);
  // Swings down into the gap.
  void drop();
  // Leaves a copy where it lies, to travel with the pillar.
  void leaveCopyOn(Node& pillar) const;

 private:
  void StickGrow();
  void StickGrowSound();
  void kickUpDust();
  // Lies down and takes the length that makes it fit.
  void callback(float scale);
};

}  // namespace mv::stick_bridge
