// The root of everything on screen. The stage runs one at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace mv {

class Scene : public Layer {
 public:
  // A new scene with one child.
  static Scene* holding(Node* content, int z = 0) {
    Scene* scene = make<Scene>();
    scene->addChild(content, z);
    return scene;
  }

  // While held, the scene's physics world stands still.
  bool simulationHeld() const { return simulationHeld_; }
  void holdSimulation(bool held) { simulationHeld_ = held; }

  // Once a step, after the timers, unless held.
  virtual void simulate(float /*dt*/) {}

 private:
  bool simulationHeld_ = false;
};

}  // namespace mv
