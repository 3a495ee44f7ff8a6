// The bodies of one scene, in window coordinates and design units.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Contact.h"

namespace mv {

struct RayHit {
  Body* body;
  Shape::Kind shape;
  Vec2 point;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(const Node& scene);
  ~PhysicsWorld();

  Vec2 gravity() const;
  void setGravity(Vec2 gravity);  // units per second squared

  // Advances by `dt`, `times` times over.
  void step(float dt, int times = 1);

  // One entry for each shape, so a body may come up more than once.
  std::vector<Body*> bodiesAt(Vec2 point);
  std::vector<RayHit> castRay(Vec2 from, Vec2 to);  // in no particular order

  void admit(Body& body);

 private:
  struct State;

  void followNodes();
  void prepareQuery();

  std::unique_ptr<State> state_;
};

}  // namespace mv
