// One line of a ranking: place, portrait, name and score. The first three are gold, blue and orange.
#pragma once

#include "core/social/SocialRecords.h"
#include "engine/scene/Node.h"

namespace mv {

// Both are centred on their origin. `index` counts from 0.
Node* makeRankingRow(const tagFBRankData& entry, int index);
Node* makeBlankRankingRow();

}  // namespace mv
