// The card that a player shares: the game's name and the score under the product's title. Making one
// also saves it as "share.jpg" in the writable folder, for the device to pass on.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace mv {

class ScreenLayer : public Layer {
 public:
  ScreenLayer(const std::string& gameName, const std::string& scoreText) {
    initWithData(gameName, scoreText);
  }

 private:
  void initWithData(const std::string& gameName, const std::string& scoreText);
};

}  // namespace mv
