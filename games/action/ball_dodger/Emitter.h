// A ball that stays where it is and fires five volleys of other balls.
#pragma once

#include "games/action/ball_dodger/Stone.h"
#include "games/action/ball_dodger/Volley.h"

namespace mv::ball_dodger {

class GameCharlesLayer;

class Emitter : public Stone {
 public:
  using EMITTER_TYPE = Pattern;

  Emitter(GameCharlesLayer& game, EMITTER_TYPE type);

 private:
  void shootStones();

  GameCharlesLayer& game_;
  EMITTER_TYPE emitterType_;
  int shotsLeft_ = 5;
};

}  // namespace mv::ball_dodger
