// Someone on the path: an unseen holder, whose middle is the figure's position, and the animation on it.
#pragma once

#include "shell/play/Props.h"

namespace mv::winding_path {

class Figure : public Sprite {
 public:
  // `soles` counts from the holder's lower left.
  Figure(const std::string& animation, int movement, Vec2 soles)
      : Sprite("image/ZigRush/Sp_ZrJueSe01.png"),
        body_(addChildAt(makeSkeleton(animation, movement), soles, -1)) {
    setOpacity(0);
  }

  void face(bool right) { body_->setScaleX(right ? 1 : -1); }
  void play(int movement) { body_->play(movement); }

 private:
  Skeleton* body_;
};

}  // namespace mv::winding_path
