/*
 * Pays the present for the first login once, with firstLoginRewarded in the player's data as the
 * mark that it was paid.
 */
#include "shell/social/LoginReward.h"

#include "core/data/GameDataManager.h"

namespace mv {

bool loginRewardIsDue() { return gameData().player().firstLoginRewarded < 1; }

bool payLoginReward() {
  if (!loginRewardIsDue()) return false;
  gameData().player().firstLoginRewarded = 1;
  gameData().addWatermelons(kLoginRewardWatermelons);
  return true;
}

}  // namespace mv
