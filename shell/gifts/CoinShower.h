// The heap of watermelons that swells up in the middle of a window and flies into a balance.
#pragma once

#include "engine/text/Label.h"

namespace mv {

// By then every coin has arrived.
inline constexpr float kCoinShowerSeconds = 1.5f;

// The coins fly to just left of `target`, a child of the panel, and count `balance` up by `amount` in ten
// steps. This is only the show: the caller credits the player.
void showerCoins(Node& panel, int amount, const Node& target, Label& balance);

}  // namespace mv
