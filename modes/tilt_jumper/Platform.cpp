/*
 * Builds platforms from a table that holds the pictures and speed of each kind, moves them from
 * side to side, and answers a landing with a dip or a break.
 */
#include "modes/tilt_jumper/Platform.h"

#include "engine/render/TextureCache.h"
#include "shell/play/Kit.h"

namespace mv::tilt_jumper {
namespace {

struct Style {
  const char* picture;
  const char* pressed;
  float speed;  // px a step
};

constexpr char kMoving[] = "theme_%s/DoodleJump_Kuai_2.png";
constexpr char kMovingPressed[] = "theme_%s/DoodleJump_Kuai_2_1.png";

// By kind.
constexpr Style kStyles[] = {
    {"theme_%s/DoodleJump_Kuai_1.png", "theme_%s/DoodleJump_Kuai_1_2.png", 0},
    {kMoving, kMovingPressed, 5},
    {kMoving, kMovingPressed, 10},
    {"DoodleJump_Kuai_3.png", nullptr, 0},
};

// The rows must stand in the order of Platform::Kind.
const Style& styleOf(Platform::Kind kind) { return kStyles[static_cast<int>(kind)]; }

std::string pathOf(const char* picture) { return "image/ModeDoodle36/" + themed(picture); }

}  // namespace

Size Platform::boxSize() {
  const Size picture = pictureSize(pathOf(styleOf(Kind::Plain).picture));
  return {picture.width, picture.height + 2 * kInset};
}

Platform::Platform(Kind kind) : kind_(kind), speed_(styleOf(kind).speed) {
  setAnchor({});
  setSize(boxSize());
  picture_ = addChildAt(make<Sprite>(pathOf(styleOf(kind).picture)), size().centre());
}

void Platform::patrol() {
  shift({speed_, 0});
  // It turns just after overstepping: in a 640 px window a 140 px platform goes from 498 to 503,
  // past 500, and is back at 498 a step later.
  if (x() > windowWidth() - width() || x() < 0) speed_ = -speed_;
}

void Platform::giveWay() {
  if (kind_ == Kind::Breaking) {
    // Hidden, not removed: World::step must still find it at the bottom to deal a new platform in
    // its place.
    setVisible(false);
    sounds().playEffect("music/Card_send.mp3");
    parent()->addChildAt(effects().playOnce("DoodleJump_muban"), box().centre(), z());
    return;
  }
  picture_->setPicture(pathOf(styleOf(kind_).pressed));
  const Action down = moveBy(0.05f, {0, -10});
  const Action up = down.reversed();
  // 10 px down, 20 up and 10 down again leave the platform at its old height.
  run(sequence(down, up, up, down, call([this] { picture_->setPicture(pathOf(styleOf(kind_).picture)); })));
}

}  // namespace mv::tilt_jumper
