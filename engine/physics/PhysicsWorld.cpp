/*
 * Mirrors a scene's physics bodies in a Chipmunk space and answers queries about them. A step
 * first carries over what the nodes have become, then lets the library advance, then moves the
 * nodes to match; a query does the first part alone and refreshes the library's index. Contacts
 * found during a step go through two callbacks to the contact book, which the handler knows as its
 * user data.
 */
#include "engine/physics/PhysicsWorld.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/SimulatedBody.h"

namespace mv {
namespace {

// The library greets on standard output when its first space is made, and that stream is not ours to fill.
cpSpace* newSpaceQuietly() {
  // Empties the buffer while the stream still leads to the real output, or text printed earlier
  // would be lost. The second flush sends the greeting away before the descriptor is put back.
  std::fflush(stdout);
  const int output = dup(STDOUT_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  cpSpace* space = cpSpaceNew();
  std::fflush(stdout);
  dup2(output, STDOUT_FILENO);
  close(nowhere);
  close(output);
  return space;
}

// The result tells the library whether the two shapes should collide at all or pass through each
// other.
cpBool shapesMet(cpArbiter* arbiter, cpSpace*, void* book) {
  CP_ARBITER_GET_SHAPES(arbiter, a, b);
  return static_cast<ContactBook*>(book)->shapesMet(SimulatedBody::bodyOf(a), SimulatedBody::bodyOf(b));
}

void shapesParted(cpArbiter* arbiter, cpSpace*, void* book) {
  CP_ARBITER_GET_SHAPES(arbiter, a, b);
  static_cast<ContactBook*>(book)->shapesParted(SimulatedBody::bodyOf(a), SimulatedBody::bodyOf(b));
}

}  // namespace

// The order of the members matters, as they are destroyed from last to first. Bodies take their
// shapes out of the space, so it must still exist, and removing touching shapes calls
// `shapesParted`, which needs the contact book.
struct PhysicsWorld::State {
  ContactBook contacts;
  std::unique_ptr<cpSpace, decltype(&cpSpaceFree)> space{newSpaceQuietly(), cpSpaceFree};
  std::vector<std::unique_ptr<SimulatedBody>> bodies;
  std::vector<Ref<Body>> newcomers;
  bool stepping = false;
};

PhysicsWorld::PhysicsWorld(const Node& scene) : state_(new State{{*this, scene}}) {
  cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(state_->space.get());
  handler->beginFunc = shapesMet;
  handler->separateFunc = shapesParted;
  handler->userData = &state_->contacts;
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
  const cpVect gravity = cpSpaceGetGravity(state_->space.get());
  return {gravity.x, gravity.y};
}

void PhysicsWorld::setGravity(Vec2 gravity) {
  if (!gravity.isFinite()) return reportProblem("the physics world was given a gravity that is no number");
  cpSpaceSetGravity(state_->space.get(), cpv(gravity.x, gravity.y));
}

// Leaves the space alone, which may not be changed while it is stepping. The body waits here until
// the next `followNodes`.
void PhysicsWorld::admit(Body& body) { state_->newcomers.push_back(&body); }

void PhysicsWorld::followNodes() {
  auto& bodies = state_->bodies;
  std::erase_if(bodies, [this](const auto& simulated) { return !simulated->body().isIn(*this); });
  for (const auto& simulated : bodies) simulated->followNode();
  // A body queued twice is added once, because the second search already finds the first entry.
  for (Body* body : std::exchange(state_->newcomers, {})) {
    // One that merely changed parents is still here, and keeps its contacts.
    const bool known = std::ranges::any_of(bodies, [&](const auto& old) { return &old->body() == body; });
    if (body->isIn(*this) && !known)
      bodies.push_back(std::make_unique<SimulatedBody>(state_->space.get(), *body));
  }
}

void PhysicsWorld::step(float dt, int times) {
  if (dt <= 0) return;
  for (int i = 0; i < times; ++i) {
    followNodes();
    state_->stepping = true;
    cpSpaceStep(state_->space.get(), dt);
    state_->stepping = false;
    for (const auto& simulated : state_->bodies) {
      // A contact handler may have taken the body out of the scene during the step. Its copy stays
      // until the next `followNodes`.
      if (simulated->body().isIn(*this)) simulated->moveNode();
    }
  }
}

void PhysicsWorld::prepareQuery() {
  // The space is locked during a step, so a query from a contact handler sees it as it stands.
  // That is why both queries drop bodies that have left since.
  if (state_->stepping) return;
  followNodes();
  for (const auto& simulated : state_->bodies) simulated->reindex();
}

std::vector<Body*> PhysicsWorld::bodiesAt(Vec2 point) {
  prepareQuery();
  std::vector<Body*> found;
  const auto collect = [](cpShape* part, cpVect, cpFloat, cpVect, void* list) {
    static_cast<std::vector<Body*>*>(list)->push_back(&SimulatedBody::bodyOf(part));
  };
  cpSpacePointQuery(state_->space.get(), cpv(point.x, point.y), 0, CP_SHAPE_FILTER_ALL, collect, &found);
  std::erase_if(found, [this](Body* body) { return !body->isIn(*this); });
  return found;
}

std::vector<RayHit> PhysicsWorld::castRay(Vec2 from, Vec2 to) {
  prepareQuery();
  std::vector<RayHit> hits;
  const auto collect = [](cpShape* part, cpVect point, cpVect, cpFloat, void* list) {
    static_cast<std::vector<RayHit>*>(list)->push_back(
        {&SimulatedBody::bodyOf(part), SimulatedBody::kindOf(part), {point.x, point.y}});
  };
  cpSpaceSegmentQuery(state_->space.get(), cpv(from.x, from.y), cpv(to.x, to.y), 0, CP_SHAPE_FILTER_ALL,
                      collect, &hits);
  std::erase_if(hits, [this](const RayHit& hit) { return !hit.body->isIn(*this); });
  return hits;
}

}  // namespace mv
