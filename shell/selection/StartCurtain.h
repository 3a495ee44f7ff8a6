// The blue flash with the hero's head between a tap on an icon and its game. It blocks every touch.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace mv {

class StartCurtain : public Layer {
 public:
  // `start` is called once the screen is covered. If it says that no game started, the curtain goes away.
  explicit StartCurtain(std::function<bool()> start);

 private:
  Node* addHidden(const char* picture, float rise, float scale);
};

}  // namespace mv
