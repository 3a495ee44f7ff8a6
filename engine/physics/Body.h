// A node's presence in the physics world. It sits at the centre of the node's content and follows the
// node's place, rotation and scale; a dynamic body moves its node in turn.
//
//   attachBody(*ball, Shape::circle(20), {.category = 3, .contactTest = 1})->velocity = {0, 900};
//
// Every field may be changed at any time, also inside a contact handler.
#pragma once

#include <limits>

#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace mv {

class PhysicsWorld;

// Two bodies that come to touch are reported when each one's category meets the other's contact test.
// They collide when the same holds for the collision masks and no handler objects.
struct Masks {
  int category = ~0;
  int contactTest = 0;
  int collision = ~0;
};

class Body : public Attachment {
 public:
  Body(std::vector<Shape> shapes, Masks masks, int tag);

  Node* node() const { return node_; }
  const std::vector<Shape>& shapes() const { return shapes_; }
  bool isIn(const PhysicsWorld& world) const { return world_ == &world; }

  Masks masks;
  int tag;
  bool dynamic;  // at first unless it has an edge
  bool feelsGravity = true;
  Vec2 velocity;              // units per second
  float angularVelocity = 0;  // radians per second, counter-clockwise
  Vec2 force;                 // acts in the next step only
  float linearDamping = 0;    // per second
  float angularDamping = 0;
  float angularSpeedLimit = std::numeric_limits<float>::infinity();

 private:
  void setCarrier(Node* node) override { node_ = node; }
  void enteredScene(Scene& scene) override;
  void leftScene() override { world_ = nullptr; }

  std::vector<Shape> shapes_;
  Node* node_ = nullptr;
  const PhysicsWorld* world_ = nullptr;
};

// In place of any body that the node had. The node need not be in a scene yet.
Body* attachBody(Node& node, std::vector<Shape> shapes, Masks masks = {}, int tag = 0);
Body* attachBody(Node& node, Shape shape, Masks masks = {}, int tag = 0);

inline Body* bodyOf(const Node& node) { return dynamic_cast<Body*>(node.attachment()); }

}  // namespace mv
