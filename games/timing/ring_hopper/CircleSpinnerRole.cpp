/*
 * Builds a wheel out of its picture and an upright shadow, gives it a variant and a direction, and
 * turns it one step at a time. The type picks the speed and the pictures, while the tag alone
 * decides the direction and the name records whether the player has passed. dataAssignment() must
 * run before setVariant(), since it clears the type, the speed and the face.
 */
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
constexpr int kShadowTag = 999;

std::string pictureOf(Type type, Picture picture) {
  return format("image/CircleSpinner/CircleSpinner_Quan_%d_%d.png", static_cast<int>(type), picture);
}

}  // namespace

CircleSpinnerRole* CircleSpinnerRole::createAtRandom() {
  const auto type = static_cast<Type>(random48() % kTypes + 1);
  const bool small = random48() % 2 == 1;
  CircleSpinnerRole* ring = create(pictureOf(type, small ? kSmall : kLarge));
  ring->setVariant(type, small);
  ring->setTag(random48() % 2 + 1);
  return ring;
}

// The shadow keeps its way up as the wheel turns.
CircleSpinnerRole::CircleSpinnerRole(const std::string& picture) : Sprite(picture) {
  dataAssignment();
  addChildAt(make<Sprite>("image/CircleSpinner/CircleSpinner_Quan_5.png"), size().centre(), -1)
      ->setTag(kShadowTag);
}

void CircleSpinnerRole::dataAssignment() {
  speed_ = 0;
  visited_ = false;
  type_ = Type::None;
  replaceable_ = true;
  inner_ = nullptr;
  setName("1");
}

void CircleSpinnerRole::setVariant(Type type, bool small) {
  type_ = type;
  // Types count from 1, so Slow (2) takes kSpeeds[1], 2 degrees a step. None would index before
  // the table and must not be passed.
  speed_ = kSpeeds[static_cast<int>(type) - 1];
  if (type != Type::Slow && type != Type::Fast) return;
  inner_ = addChildAt(make<Sprite>(pictureOf(type, kFace)), size().centre(), 1);
  if (small) inner_->setScale(kSmallFaceScale);
}

bool CircleSpinnerRole::pass() {
  if (name() != "1") return false;
  setName("2");
  return true;
}

void CircleSpinnerRole::turn() {
  setRotation(rotation() + (clockwise() ? speed() : -speed()));
  // rotation() is read after the wheel has turned: at 30 degrees the children are set to -30,
  // which cancels out.
  for (Node* upright : children()) upright->setRotation(-rotation());  // the shadow and the face
}

}  // namespace mv::ring_hopper
