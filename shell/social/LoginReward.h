// The present for a player's first login, which the home and the result screen both offer.
#pragma once

namespace mv {

inline constexpr int kLoginRewardWatermelons = 50;

bool loginRewardIsDue();
// False if it has been paid already: two logins in a row leave two offers open.
bool payLoginReward();

}  // namespace mv
