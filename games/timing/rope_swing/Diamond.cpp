/*
 * Runs the melon through its three states: waiting, it is collected once the player comes near;
 * falling, it can no longer be collected; gone, it is kept transparent. The node stays alive in
 * that last state, until its platform removes it.
 */
#include "games/timing/rope_swing/Diamond.h"

#include "games/timing/rope_swing/SPlayer.h"
#include "games/timing/rope_swing/Swing.h"
#include "shell/play/Props.h"

namespace mv::rope_swing {
namespace {
constexpr float kReach = 40;            // px
constexpr float kFirstFallSpeed = 500;  // px/s
constexpr float kLastFallSpeed = 2000;
constexpr float kGravity = 1000;  // px/s^2
}  // namespace

Diamond::Diamond(Vec2 position) : Sprite("image/SwingHero/Car_Melon.png") {
  setPosition(position);
  setScale(0.5f);
  setVisible(false);
  run(bobbing(0.6f, 5));
}

void Diamond::onupdate(float dt, const SPlayer& player) {
  switch (melonState_) {
    case MelonState::Waiting:
      if (!IsInRange(player.position())) break;
      player.layer().AddOneWatermelon(*this);
      melonState_ = MelonState::Gone;
      break;
    case MelonState::Falling:
      fallSpeed_ += kGravity * dt;
      shift({0, -fallSpeed_ * dt});
      // Starting at 500 px/s and gaining 1000 a second, it passes 2000 after about 1.5 s.
      if (fallSpeed_ > kLastFallSpeed) melonState_ = MelonState::Gone;
      break;
    case MelonState::Gone: setOpacity(0); break;
  }
}

bool Diamond::IsInRange(Vec2 point) const { return position().distanceTo(point) < kReach; }

void Diamond::Fall() {
  if (melonState_ != MelonState::Waiting) return;
  // Ends the bobbing, so that the fall alone moves the melon from here on.
  stopAllActions();
  melonState_ = MelonState::Falling;
  fallSpeed_ = kFirstFallSpeed;
}

}  // namespace mv::rope_swing
