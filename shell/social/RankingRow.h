// One line of a ranking: place, portrait, name and score. The first three are gold, blue and orange.
#pragma once

#include "core/social/SocialRecords.h"
#include "engine/scene/Node.h"

namespace mv {

// The most of a name that a ranking shows, in its rows and the player's strip; each shortens it further
// where it would not fit at its own size.
inline constexpr std::size_t kRankingNameBytes = 24;

// Both are centred on their origin. `index` counts from 0.
Node* makeRankingRow(const tagFBRankData& entry, int index);
Node* makeBlankRankingRow();

}  // namespace mv
