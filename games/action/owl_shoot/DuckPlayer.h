// The gunner on the ground, who turns towards the crosshair.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::owl_shoot {

// Falls back to the idle movement whenever one completes, so a shot needs no clean-up by the
// caller. The side it faces is a mirrored x scale.
class DuckPlayer : public Skeleton {
 public:
  enum class E_PlayerState { Left, Right, Waiting };

  DuckPlayer() : Skeleton("DuckOff_kaiqiang") {
    play(kIdle);
    onComplete([this](const std::string&) { play(kIdle); });
  }

  E_PlayerState getPlayerState() const { return playerState_; }
  void setPlayerState(E_PlayerState state) {
    playerState_ = state;
    setScaleX(state == E_PlayerState::Left ? -1 : 1);
  }

  void turnTowards(float aimX) {
    // With the aim exactly overhead it keeps its side, which avoids a needless flip.
    if (aimX != x()) setPlayerState(aimX > x() ? E_PlayerState::Right : E_PlayerState::Left);
  }

  void setFireState() { play(kFiring); }

 private:
  enum Movement { kIdle, kFiring };

  E_PlayerState playerState_ = E_PlayerState::Waiting;
};

}  // namespace mv::owl_shoot
