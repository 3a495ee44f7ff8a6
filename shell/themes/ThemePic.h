// One theme's card. It is largest at the window's centre and shrinks towards the sides.
#pragma once

#include "engine/scene/Node.h"

namespace mv {

class ThemePic : public Node {
 public:
  static constexpr float kSmallestScale = 0.7f;

  explicit ThemePic(int themeIndex);

  void setasPicked(float seconds);
  // Breaks the lock, and then raises `events::kThemeUnlockShown`.
  void doUnlockAni();

 private:
  void update(float dt) override;

  Node* lock_;
  float maxScale_;
  float scaleDistance_;  // from the centre, at which the scale would be 0
  bool slidePlayed_ = false;
  bool unlocking_ = false;
};

}  // namespace mv
