/*
 * Keeps one Chipmunk body and its shapes in line with a game's `Body` and node. `followNode` hands
 * over place, scale and velocities before a step, `accelerate` is called by the library within it,
 * and `moveNode` brings the outcome back. The values last exchanged are remembered, and comparing
 * against them shows which side made a change. Figures that are not finite are reported and kept
 * from the library.
 */
#include "engine/physics/SimulatedBody.h"

#include <chipmunk/chipmunk_unsafe.h>

#include "engine/base/Log.h"

namespace mv {
namespace {

constexpr float kSmallestScale = 0.001f;  // a polygon without area has no sides to push with
constexpr float kScaleNoise = 0.0001f;    // what a mere rotation does to the measured scale
constexpr cpGroup kEdges = 1;             // shapes of one group pass each other by, at no cost

cpVect scaled(Vec2 point, Vec2 scale = {1, 1}) { return cpv(point.x * scale.x, point.y * scale.y); }

// A mirrored node has a negative y scale here, and the half turn in its angle.
Vec2 scaleOf(const Transform& toWorld) {
  // Axes (-2, 0) and (0, 3) give the scale (2, -3) with an angle of half a turn. The point (1, 1)
  // becomes (2, -3) and then, turned, (-2, 3), just where the node shows it.
  const float mirror = toWorld.xAxis.cross(toWorld.yAxis) < 0 ? -1 : 1;
  return {std::max(toWorld.xAxis.length(), kSmallestScale),
          std::max(toWorld.yAxis.length(), kSmallestScale) * mirror};
}

// The library stops the whole process at a figure that is no number. Such a figure is a game's fault, so it
// is reported, and the library goes on with what it had.
bool isSound(bool finite, const char* what) {
  if (!finite) reportProblem(std::string("a body was given a ") + what + " that is no number");
  return finite;
}

}  // namespace

// The body starts out kinematic, so a dynamic one counts as retyped in the first `followNode` and
// is weighed there.
SimulatedBody::SimulatedBody(cpSpace* space, Body& body)
    : space_(space), body_(&body), handle_(cpSpaceAddBody(space, cpBodyNewKinematic())) {
  cpBodySetUserData(handle_, &body);
  cpBodySetVelocityUpdateFunc(handle_, accelerate);
  for (const Shape& shape : body.shapes()) {
    // A line of five points has four sides and becomes four parts; circles and polygons are one
    // part each.
    const std::size_t sides = shape.kind == Shape::Kind::Edge ? shape.points.size() - 1 : 1;
    for (std::size_t side = 0; side < sides; ++side) addPart(shape, side);
  }
  // Comes before the shapes enter the space, so that they are indexed with their real size and
  // place instead of the placeholder's.
  followNode();
  for (const Part& part : parts_) cpSpaceAddShape(space_, part.handle);
}

// Shapes refer to their body, so they are removed and freed first.
SimulatedBody::~SimulatedBody() {
  for (const Part& part : parts_) {
    cpSpaceRemoveShape(space_, part.handle);
    cpShapeFree(part.handle);
  }
  cpSpaceRemoveBody(space_, handle_);
  cpBodyFree(handle_);
}

Body& SimulatedBody::bodyOf(const cpShape* part) {
  return *static_cast<Body*>(cpBodyGetUserData(cpShapeGetBody(part)));
}

Shape::Kind SimulatedBody::kindOf(const cpShape* part) {
  return static_cast<const Shape*>(cpShapeGetUserData(part))->kind;
}

// The outline is a placeholder until the first `rescale`.
void SimulatedBody::addPart(const Shape& shape, std::size_t side) {
  cpShape* part = shape.kind == Shape::Kind::Circle ? cpCircleShapeNew(handle_, 1, cpvzero)
                  : shape.kind == Shape::Kind::Edge ? cpSegmentShapeNew(handle_, cpvzero, cpv(1, 0), 0)
                                                    : cpBoxShapeNew(handle_, 1, 1, 0);
  // The library and `parts_` both keep the shape's address, so the shape must stay where it is
  // while this object lives.
  cpShapeSetUserData(part, const_cast<Shape*>(&shape));
  if (shape.kind == Shape::Kind::Edge) cpShapeSetFilter(part, {kEdges, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES});
  cpShapeSetElasticity(part, shape.material.restitution);
  cpShapeSetFriction(part, shape.material.friction);
  parts_.push_back({part, &shape, side});
}

// In place, so that a body that grows while touching another does not meet it anew.
void SimulatedBody::rescale(Vec2 scale) {
  scale_ = scale;
  for (const auto& [part, shape, side] : parts_) {
    std::vector<cpVect> points;
    for (Vec2 point : shape->points) points.push_back(scaled(point, scale));
    switch (shape->kind) {
      case Shape::Kind::Circle:
        // A circle cannot become an ellipse, so its radius follows the x scale alone: radius 10 at
        // scale (2, 3) becomes 20. Its offset follows both.
        cpCircleShapeSetRadius(part, shape->radius * scale.x);
        cpCircleShapeSetOffset(part, points.front());
        break;
      case Shape::Kind::Polygon:
        // The library builds the convex hull of these points, so corners in either order work, and
        // so does a mirrored scale that reverses them.
        cpPolyShapeSetVerts(part, static_cast<int>(points.size()), points.data(), cpTransformIdentity);
        break;
      case Shape::Kind::Edge:
        cpSegmentShapeSetEndpoints(part, points[side], points[side + 1]);
        // The border is not scaled: it keeps its width however large the node is.
        cpSegmentShapeSetRadius(part, shape->radius);
        break;
    }
  }
}

// Adds up mass and moment over the parts, treating a part that is no circle as its bounding box. A
// 20 by 10 box of density 0.1 weighs 20. Its moment per mass is 500 / 12, about 41.7, and a centre
// at (3, 4) adds 25, which makes about 1333 in all.
void SimulatedBody::weigh() {
  cpFloat mass = 0;
  cpFloat moment = 0;
  cpFloat momentOfMassOne = 0;
  for (const Part& part : parts_) {
    const Size extent = [&] {
      // Measures the part in the body's own frame. `cpShapeGetBB` below reads the box stored here,
      // so this has to come first.
      const cpBB box = cpShapeUpdate(part.handle, cpTransformIdentity);
      return Size(box.r - box.l, box.t - box.b);
    }();
    const cpFloat spread = part.shape->kind == Shape::Kind::Circle
                               ? cpMomentForCircle(1, 0, extent.width / 2, cpvzero)
                               : cpMomentForBox(1, extent.width, extent.height);
    const cpFloat perMass = spread + cpvlengthsq(cpBBCenter(cpShapeGetBB(part.handle)));
    const cpFloat partMass = part.shape->material.density * std::abs(cpShapeGetArea(part.handle));
    mass += partMass;
    moment += partMass * perMass;
    // Used when no part has a density: a mass of 1 is then shared equally among the parts.
    momentOfMassOne += perMass / parts_.size();
  }
  cpBodySetMass(handle_, mass > 0 ? mass : 1);
  cpBodySetMoment(handle_, std::max(mass > 0 ? moment : momentOfMassOne, cpFloat{kSmallestScale}));
}

SimulatedBody::Pose SimulatedBody::poseOfNode() const { return poseIn(body_->node()->toWorld()); }

SimulatedBody::Pose SimulatedBody::poseIn(const Transform& toWorld) const {
  return {toWorld.apply(body_->node()->localBox().centre()), toWorld.xAxis.angle()};
}

void SimulatedBody::followNode() {
  const cpBodyType type = body_->dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC;
  const bool retyped = type != cpBodyGetType(handle_);
  // Must precede `weigh`, since the library accepts a mass for dynamic bodies alone and discards
  // the old one when a body becomes dynamic.
  if (retyped) cpBodySetType(handle_, type);
  const Transform toWorld = body_->node()->toWorld();
  const Vec2 scale = scaleOf(toWorld);
  const Pose pose = poseIn(toWorld);
  // Nothing further is carried over, so the body goes on from its last sound place.
  if (!isSound(scale.isFinite() && pose.centre.isFinite() && std::isfinite(pose.angle), "place")) return;
  const bool resized = scale.distanceTo(scale_) > kScaleNoise;
  if (resized) rescale(scale);
  if (body_->dynamic && (retyped || resized)) weigh();

  // Only what the game changed is carried over: the library's own figures are the more precise.
  if (pose != pose_) {
    pose_ = pose;
    cpBodySetAngle(handle_, pose.angle);
    cpBodySetPosition(handle_, scaled(pose.centre));
  }
  position_ = cpBodyGetPosition(handle_);
  angle_ = cpBodyGetAngle(handle_);
  if (!body_->dynamic) return;
  if (!isSound(body_->velocity.isFinite(), "velocity")) {
    // The game's unusable figure is replaced by the library's own, so it is not reported again on
    // the next call.
    const cpVect velocity = cpBodyGetVelocity(handle_);
    body_->velocity = {velocity.x, velocity.y};
  }
  if (!isSound(std::isfinite(body_->angularVelocity), "spin")) {
    body_->angularVelocity = static_cast<float>(cpBodyGetAngularVelocity(handle_));
  }
  velocity_ = body_->velocity;
  angularVelocity_ = body_->angularVelocity;
  cpBodySetVelocity(handle_, scaled(velocity_));
  cpBodySetAngularVelocity(handle_, angularVelocity_);
}

void SimulatedBody::accelerate(cpBody* handle, cpVect gravity, cpFloat, cpFloat dt) {
  if (cpBodyGetType(handle) != CP_BODY_TYPE_DYNAMIC) return;
  Body& body = *static_cast<Body*>(cpBodyGetUserData(handle));
  // Takes the force and resets it, so it acts for one step. When `PhysicsWorld::step` runs
  // several, the later ones no longer feel it.
  const Vec2 force = std::exchange(body.force, {});
  const cpVect pull =
      isSound(force.isFinite(), "force") ? scaled(force) * (1 / cpBodyGetMass(handle)) : cpvzero;
  const cpVect acceleration = pull + (body.feelsGravity ? gravity : cpvzero);
  // With a `dt` of 0.02 and a damping of 0.5, 0.99 of the speed is kept. The clamp makes a very
  // strong damping stop the body instead of reversing it.
  const auto kept = [dt](float damping) { return cpfclamp01(1 - dt * damping); };
  cpBodySetVelocity(handle, cpBodyGetVelocity(handle) * kept(body.linearDamping) + acceleration * dt);
  const cpFloat spin = cpBodyGetAngularVelocity(handle) * kept(body.angularDamping);
  // Contacts are solved after this and can raise the spin again, hence the second clamp in
  // `takeVelocities`.
  cpBodySetAngularVelocity(handle, cpfclamp(spin, -body.angularSpeedLimit, body.angularSpeedLimit));
}

// Whatever a contact handler set during the step wins over the step's result.
void SimulatedBody::takeVelocities() {
  const cpVect velocity = cpBodyGetVelocity(handle_);
  // Equal to what was handed over means that no handler touched it. Velocity and spin are judged
  // separately, so setting one still lets the other be updated.
  if (body_->velocity == velocity_) body_->velocity = {velocity.x, velocity.y};
  if (body_->angularVelocity != angularVelocity_) return;
  const auto spin = static_cast<float>(cpBodyGetAngularVelocity(handle_));
  body_->angularVelocity = std::clamp(spin, -body_->angularSpeedLimit, body_->angularSpeedLimit);
}

void SimulatedBody::moveNode() {
  if (cpBodyGetType(handle_) != CP_BODY_TYPE_DYNAMIC) return;
  takeVelocities();
  const cpVect position = cpBodyGetPosition(handle_);
  const cpFloat turn = cpBodyGetAngle(handle_) - angle_;
  Node& node = *body_->node();
  // A node that a handler moved during the step no longer matches `pose_`; it stays put, and the
  // next `followNode` takes over its place.
  if ((position == position_ && turn == 0) || poseOfNode() != pose_ || !node.parent()) return;

  // The turn is added to the present rotation, with its sign reversed because nodes count the
  // other way round: 0.5 radians take off about 28.6 degrees. This comes before the shift, as
  // turning can move the content's centre.
  node.setRotation(node.rotation() - toDegrees(static_cast<float>(turn)));
  node.shift(node.parent()->worldToLocal({position.x, position.y}) -
             node.toParent().apply(node.localBox().centre()));
  // Measured from the node again, rounding included. Otherwise the next `followNode` would take
  // the rounding for a change by the game and overwrite the library's finer figures.
  pose_ = poseOfNode();
}

}  // namespace mv
