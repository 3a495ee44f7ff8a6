// One line of a ranking: place, portrait, name and score. The first three are gold, blue and orange.
#pragma once

#include "core/social/SocialRecords.h"
#include "engine/scene/Node.h"

namespace mv {

// A longer name is shortened, as the score bar does with its own length, in the rows and the player's strip
// alike: two lines of a row hold it.
inline constexpr std::size_t kRankingNameBytes = 24;

// Both are centred on their origin. `index` counts from 0.
Node* makeRankingRow(const tagFBRankData& entry, int index);
Node* makeBlankRankingRow();

}  // namespace mv
