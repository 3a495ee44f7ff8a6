// A window full of falling snow, topped up once a second.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "shell/backdrop/Snow.h"

namespace mv {

class SnowLayer : public Layer {
 public:
  // Gentle snow if the current theme has snow. Otherwise none, which `addChild` ignores.
  static SnowLayer* createIfSnowing();
  explicit SnowLayer(SnowKind kind);

 private:
  void update(float dt) override;
  void updateCheckSnow();
  Snow* addFlake();

  std::vector<Snow*> flakes_;
  SnowKind kind_;
};

}  // namespace mv
