// Which scene each game key opens.
#pragma once

#include <vector>

#include "core/data/GameDataManager.h"

namespace mv {

std::vector<GameScene> gameTable();

}  // namespace mv
