/*
 * Simulates the car in its own Box2D world: a chassis polygon and two tyres, held by wheel joints
 * that serve as springs, with a motor in the rear one. step() advances the world and then copies
 * the places of the bodies to the scene nodes. The joints can be destroyed after a crash and made
 * again by rerig(), so code that uses them has to check for null. Contacts are watched only to
 * find the chassis touching the ground while upside down.
 */
#include "games/physics/hill_car/CarRig.h"

#include "games/physics/hill_car/Metres.h"

namespace mv::hill_car {
namespace {

constexpr float kGravity = -35;  // m/s²
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

constexpr float kChassisHeight = 1.9f;  // m above the road, with the springs at rest
constexpr float kChassisDensity = 0.1f;
constexpr float kTyreRadius = 0.703125f;  // m
constexpr float kTyreDensity = 0.5f;
constexpr float kRearTyreDensity = 0.75f;
constexpr float kRollingFriction = 0.9f;
constexpr float kBrakingFriction = 5;
constexpr float kSpringFrequency = 4;  // Hz
constexpr float kSpringDampingRatio = 0.7f;
constexpr float kMotorTorque = 53;  // N m

constexpr float kChassisStartY = 14;  // m
constexpr float kTyreStartY = 13;
constexpr float kReviveLift = 1;  // m
constexpr float kRoofAngle = 50;  // degrees to either side of upside down

}  // namespace

CarRig::CarRig(Node& chassis, Node& rearTyre, Node& frontTyre, std::function<void()> onRoof)
    : onRoof_(std::move(onRoof)), world_({0, kGravity}), springFrequency_(kSpringFrequency) {
  world_.SetAllowSleeping(false);
  world_.SetContinuousPhysics(true);
  world_.SetContactListener(this);

  buildChassis(chassis);
  buildTyre(rear(), rearTyre);
  buildTyre(front(), frontTyre);
  // The mass is not worked out again, and the handling is tuned to that.
  rear().body->GetFixtureList()->SetDensity(kRearTyreDensity);
  createJoints();

  // The joints pull the tyres apart while the car drops.
  chassisBody_->SetTransform({0, kChassisStartY}, 0);
  for (Wheel& wheel : wheels_) wheel.body->SetTransform({0, kTyreStartY}, 0);
  moveNodes();
}

b2Body* CarRig::addBody(Node& node, const b2FixtureDef& fixture) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  // The ground body carries no node, so its pointer stays null and moveNodes() passes over it.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);
  b2Body* body = world_.CreateBody(&definition);
  body->CreateFixture(&fixture);
  return body;
}

void CarRig::buildChassis(Node& node) {
  const b2Vec2 outline[] = {{-2.6f, -1}, {2.6f, -1}, {2.6f, 0}, {0.3f, 1.4f}, {-2.3f, 1.4f}, {-2.6f, 0}};
  b2PolygonShape shape;
  shape.Set(outline, std::size(outline));
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = kChassisDensity;
  chassisBody_ = addBody(node, fixture);
}

void CarRig::buildTyre(Wheel& wheel, Node& node) {
  b2CircleShape shape;
  shape.m_radius = kTyreRadius;
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = kTyreDensity;
  fixture.friction = kRollingFriction;
  wheel.body = addBody(node, fixture);
}

// The springs are at rest in this pose: the tyres touch the ground with their centres 0.703125 m
// up, and the chassis centre is at 1.9 m.
void CarRig::standAt(b2Vec2 ground) {
  chassisBody_->SetTransform(ground + b2Vec2(0, kChassisHeight), 0);
  for (Wheel& wheel : wheels_) wheel.body->SetTransform(ground + b2Vec2(wheel.x, kTyreRadius), 0);
}

void CarRig::createJoints() {
  // Initialize() takes the anchors from where the bodies stand now, so they must be in the rest
  // pose first.
  standAt({0, 0});
  for (Wheel& wheel : wheels_) {
    b2WheelJointDef joint;
    joint.Initialize(chassisBody_, wheel.body, wheel.body->GetPosition(), {0, 1});
    b2LinearStiffness(joint.stiffness, joint.damping, kSpringFrequency, kSpringDampingRatio, chassisBody_,
                      wheel.body);
    joint.maxMotorTorque = kMotorTorque;
    // Only the rear wheel drives; the front joint is just a spring.
    joint.enableMotor = &wheel == &rear();
    wheel.joint = static_cast<b2WheelJoint*>(world_.CreateJoint(&joint));
  }
}

void CarRig::destroyJoints() {
  for (Wheel& wheel : wheels_) {
    // A second call finds null and does nothing.
    if (wheel.joint) world_.DestroyJoint(std::exchange(wheel.joint, nullptr));
  }
}

void CarRig::rerig() {
  // Read before createJoints(), which moves the car to the origin. The chassis then ends up 2.9 m
  // above this place: 1 of lift and 1.9 of ride height.
  const b2Vec2 place = chassisBody_->GetPosition();
  if (!rear().joint) createJoints();
  standAt(place + b2Vec2(0, kReviveLift));
}

Vec2 CarRig::position() const { return toPixels(chassisBody_->GetPosition()); }

void CarRig::step(float dt) {
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  moveNodes();
}

void CarRig::moveNodes() {
  for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    Node* node = reinterpret_cast<Node*>(body->GetUserData().pointer);
    if (!node) continue;
    node->setPosition(toPixels(body->GetPosition()));
    // Box2D counts radians anticlockwise and the node turns the other way, hence the sign.
    node->setRotation(-toDegrees(body->GetAngle()));
  }
}

void CarRig::setMotorSpeed(float speed) {
  if (rear().joint) rear().joint->SetMotorSpeed(speed);
}

void CarRig::setBraking(bool braking) {
  // Box2D mixes two frictions as the root of their product: against the ground's 10 a tyre gets 3
  // when rolling and about 7.1 when braking.
  for (Wheel& wheel : wheels_)
    wheel.body->GetFixtureList()->SetFriction(braking ? kBrakingFriction : kRollingFriction);
}

void CarRig::changeSpring(float hertz) {
  springFrequency_ = std::max(springFrequency_ + hertz, 0.f);
  for (Wheel& wheel : wheels_) {
    if (!wheel.joint) continue;
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, springFrequency_, kSpringDampingRatio, chassisBody_, wheel.body);
    wheel.joint->SetStiffness(stiffness);
    wheel.joint->SetDamping(damping);
  }
}

void CarRig::halt() {
  for (b2Body* body : {chassisBody_, rear().body, front().body}) body->SetLinearVelocity({0, 0});
}

void CarRig::BeginContact(b2Contact* contact) {
  const auto involves = [contact](b2Shape::Type type) {
    return contact->GetFixtureA()->GetType() == type || contact->GetFixtureB()->GetType() == type;
  };
  // Edges are the ground and the polygon is the chassis; the tyres are circles and do not count.
  if (!involves(b2Shape::e_edge) || !involves(b2Shape::e_polygon)) return;
  // The remainder drops whole turns: 560 degrees gives 20 and counts as the roof, while an upright
  // 0 gives -180 and does not.
  const float fromUpsideDown = std::remainder(toDegrees(chassisBody_->GetAngle()) - 180, 360.f);
  if (std::abs(fromUpsideDown) < kRoofAngle) onRoof_();
}

}  // namespace mv::hill_car
