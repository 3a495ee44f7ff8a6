/*
 * Plays the sound and adds two independent nodes at one point of the parent.
 */
#include "shell/play/StarReward.h"

#include "core/audio/MusicManager.h"
#include "core/effects/EffectManager.h"
#include "engine/action/Actions.h"
#include "shell/score_bar/ScorePopUp.h"

namespace mv {

Node* showStarReward(Node& parent, Vec2 position, int points, int z) {
  sounds().universalStarScore();
  Node* popUp = parent.addChildAt(makeScorePopUp(points, E_JiFen_Color::Theme1), position, z);
  // After rising 100 px in 0.5 s the pop-up leaves the parent, so use the returned pointer before
  // then.
  popUp->run(sequence(moveBy(0.5f, {0, 100}), removeSelf()));
  parent.addChildAt(effects().playOnce("universal_jifen"), position, z);
  return popUp;
}

}  // namespace mv
