// Starts the game, and puts it to sleep while it is in the background.
#pragma once

#include "engine/app/Application.h"

namespace mv {

class GameApplication : public Application {
 public:
  bool startUp() override;
  void enterBackground() override;
  void enterForeground() override;
  ContextAttributes initContextAttributes() override { return {8, 8, 8, 8, 24, 8}; }
};

}  // namespace mv
