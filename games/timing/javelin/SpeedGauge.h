// The run-up's dial. Its needle climbs while a finger is down and sinks when none is.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::javelin {

class SpeedGauge : public Sprite {
 public:
  SpeedGauge();

  float angle() const { return gaugeNeedle_->rotation(); }  // degrees from the left end
  Vec2 hubInWorld() const { return gaugeNeedle_->worldPosition(); }

  void moveNeedle(bool holding);
  // Shows the sign of the end at which the needle rests, if it does.
  void warn();

 private:
  Sprite* tooLow_;
  Sprite* tooMuch_;
  Sprite* gaugeNeedle_;
};

}  // namespace mv::javelin
