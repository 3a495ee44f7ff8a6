// A scene with a physics world.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace mv {

enum class Stepping { Automatic, ByTheGame };

class PhysicsScene : public Scene {
 public:
  explicit PhysicsScene(Vec2 gravity = {}, Stepping stepping = Stepping::Automatic)
      : world_(*this), stepping_(stepping) {
    world_.setGravity(gravity);
  }

  // A new scene with one child.
  static PhysicsScene* holding(Node* content, Vec2 gravity = {}, Stepping stepping = Stepping::Automatic) {
    auto* scene = make<PhysicsScene>(gravity, stepping);
    scene->addChild(content);
    return scene;
  }

  PhysicsWorld& world() { return world_; }

  void simulate(float dt) override {
    if (stepping_ == Stepping::Automatic) world_.step(dt);
  }

 private:
  PhysicsWorld world_;
  Stepping stepping_;
};

// The world of the physics scene that `node` has been added to.
inline PhysicsWorld& worldOf(Node& node) { return static_cast<PhysicsScene*>(node.scene())->world(); }

}  // namespace mv
