// The wind and its indicator. It gusts at random until the run starts, and then only drifts.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv {
class Label;
}

namespace mv::javelin {

class Wind : public Sprite {
 public:
  Wind();

  float speed() const { return wind_; }  // m/s; a tail wind is positive
  void gust();
  void drift();

 private:
  Sprite* windArrow_;
  Label* windLabel_;
  bool dropping_;
  float wind_ = 0;
  float windBase_ = 0;
};

}  // namespace mv::javelin
