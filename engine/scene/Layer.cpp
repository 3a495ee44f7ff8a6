#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace mv {

Layer::Layer() {
  setSize(windowSize());
  setAnchor({0.5f, 0.5f});
}

Transform Layer::toParent() const {
  const Vec2 pivot{anchor().x * width(), anchor().y * height()};
  Transform transform = Transform::placing({}, rotation(), {scaleX(), scaleY()}, pivot);
  // In this order an unscaled, unturned layer offsets its children by exactly its position.
  transform.offset = (transform.offset + pivot) + position();
  return transform;
}

}  // namespace mv
