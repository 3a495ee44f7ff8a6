// The library's copy of one body. Games only ever touch the `Body`, so nothing that they do can disturb
// the library in the middle of a step: changes are carried over before it, and results back after it.
#pragma once

#include <chipmunk/chipmunk.h>

#include <optional>

#include "engine/physics/Body.h"

namespace mv {

class SimulatedBody {
 public:
  SimulatedBody(cpSpace* space, Body& body);
  ~SimulatedBody();
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;

  static Body& bodyOf(const cpShape* part);
  static Shape::Kind kindOf(const cpShape* part);

  Body& body() const { return *body_; }
  void followNode();
  void reindex() { cpSpaceReindexShapesForBody(space_, handle_); }
  void moveNode();

 private:
  struct Pose {
    Vec2 centre;
    float angle;  // radians, counter-clockwise
    bool operator==(const Pose&) const = default;
  };
  // An edge is one part for each of its sides.
  struct Part {
    cpShape* handle;
    const Shape* shape;
    std::size_t side;
  };

  static void accelerate(cpBody* handle, cpVect gravity, cpFloat damping, cpFloat dt);
  Pose poseOfNode() const;
  Pose poseIn(const Transform& toWorld) const;  // the node's, given where it is in the world
  void addPart(const Shape& shape, std::size_t side);
  void rescale(Vec2 scale);
  void weigh();
  void takeVelocities();

  cpSpace* space_;
  Ref<Body> body_;
  cpBody* handle_;
  std::vector<Part> parts_;
  Vec2 scale_;
  // What was last exchanged, to tell the game's changes from the library's.
  std::optional<Pose> pose_;
  cpVect position_{};
  cpFloat angle_ = 0;
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace mv
