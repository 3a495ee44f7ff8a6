#include "games/timing/ring_hopper/CircleSpinnerRole.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"

namespace mv::ring_hopper {
namespace {

using Type = CircleSpinnerRole::Type;

enum Picture { kLarge, kSmall, kFace };

constexpr int kTypes = 4;
constexpr float kSpeeds[kTypes] = {4, 2, 4, 6};  // degrees a step
constexpr float kSmallFaceScale = 0.9f;

std::string pictureOf(Type type, Picture picture) {
  return format("image/CircleSpinner/CircleSpinner_Quan_%d_%d.png", static_cast<int>(type), picture);
}

}  // namespace

CircleSpinnerRole* CircleSpinnerRole::createAtRandom() {
  const auto type = static_cast<Type>(random48() % kTypes + 1);
  const bool small = random48() % 2 == 1;
  const bool clockwise = random48() % 2 == 0;
  return make<CircleSpinnerRole>(type, small, clockwise);
}

CircleSpinnerRole::CircleSpinnerRole(Type type, bool small, bool clockwise)
    : Sprite(pictureOf(type, small ? kSmall : kLarge)), type_(type), clockwise_(clockwise) {
  addChildAt(make<Sprite>("image/CircleSpinner/CircleSpinner_Quan_5.png"), size().centre(), -1);
  if (type != Type::Slow && type != Type::Fast) return;
  Sprite* inner = addChildAt(make<Sprite>(pictureOf(type, kFace)), size().centre(), 1);
  if (small) inner->setScale(kSmallFaceScale);
}

float CircleSpinnerRole::speed() const { return kSpeeds[static_cast<int>(type_) - 1]; }

void CircleSpinnerRole::turn() {
  setRotation(rotation() + (clockwise_ ? speed() : -speed()));
  for (Node* upright : children()) upright->setRotation(-rotation());  // the shadow and the face
}

}  // namespace mv::ring_hopper
