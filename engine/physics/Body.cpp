/*
 * Creates bodies and registers them with a physics world when their node enters a scene that has
 * one.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/physics/PhysicsScene.h"

namespace mv {

// The edges are counted in the parameter before it is moved from, which relies on `dynamic` being
// declared ahead of `shapes_`.
Body::Body(std::vector<Shape> shapes, Masks masks, int tag)
    : masks(masks),
      tag(tag),
      dynamic(std::ranges::count(shapes, Shape::Kind::Edge, &Shape::kind) == 0),
      shapes_(std::move(shapes)) {}

void Body::enteredScene(Scene& scene) {
  auto* physics = dynamic_cast<PhysicsScene*>(&scene);
  // In any other kind of scene the body stays idle, and `isIn` is false.
  if (!physics) return;
  world_ = &physics->world();
  physics->world().admit(*this);
}

Body* attachBody(Node& node, std::vector<Shape> shapes, Masks masks, int tag) {
  Body* body = make<Body>(std::move(shapes), masks, tag);
  node.attach(body);
  return body;
}

Body* attachBody(Node& node, Shape shape, Masks masks, int tag) {
  return attachBody(node, std::vector{std::move(shape)}, masks, tag);
}

}  // namespace mv
