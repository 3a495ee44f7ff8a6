// The car as a machine: its world, a chassis on two sprung tyres, and the test for landing on the roof.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <functional>

#include "engine/scene/Node.h"

namespace mv::hill_car {

class CarRig : private b2ContactListener {
 public:
  // The three nodes follow their bodies. `onRoof` is called in mid-step, while the world is locked.
  CarRig(Node& chassis, Node& rearTyre, Node& frontTyre, std::function<void()> onRoof);

  b2World& world() { return world_; }
  Vec2 position() const;  // of the chassis, in px
  void step(float dt);

  // Radians a second, negative forwards. At 0 the motor holds the rear tyre.
  void setMotorSpeed(float speed);
  void setBraking(bool braking);
  void changeSpring(float hertz);
  void halt();

  void destroyJoints();
  // Puts the car together if need be, and drops it upright where it is.
  void rerig();

 private:
  struct Wheel {
    float x;  // m from the middle of the chassis
    b2Body* body = nullptr;
    b2WheelJoint* joint = nullptr;
  };

  b2Body* addBody(Node& node, const b2FixtureDef& fixture);
  void buildChassis(Node& node);
  void buildTyre(Wheel& wheel, Node& node);
  void standAt(b2Vec2 ground);
  void createJoints();
  void moveNodes();
  void BeginContact(b2Contact* contact) override;

  Wheel& rear() { return wheels_[0]; }
  Wheel& front() { return wheels_[1]; }

  std::function<void()> onRoof_;
  b2World world_;
  b2Body* chassisBody_ = nullptr;
  std::array<Wheel, 2> wheels_{{{-1.5f}, {1.5f}}};
  float springFrequency_;
};

}  // namespace mv::hill_car
