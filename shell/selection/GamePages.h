// The configuration's games as icons in its order, four rows of four to a page.
#pragma once

#include <vector>

#include "engine/ui/PageView.h"
#include "shell/selection/GameIcon.h"

namespace mv {

class GamePages : public PageView {
 public:
  GamePages(const std::vector<tagDataGameMode>& games, const GameIcon::TapHandler& tapped);

  GameIcon* icon(std::string_view key) const;  // null if there is none
};

}  // namespace mv
