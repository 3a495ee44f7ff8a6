/*
 * Turns a volley into a movement of the skeleton and a set of shots, holds the plane inside the
 * window and plays its crash. The values of Volley index both tables of movements, so a new volley
 * needs an entry in each, and a case in shotsOf().
 */
#include "games/action/sky_patrol/Plane.h"

#include "shell/play/Kit.h"

namespace mv::sky_patrol {
namespace {

// The plane's movements, by volley.
constexpr int kFiring[] = {1, 3, 5};
constexpr int kCrashing[] = {6, 7, 8};

struct Exhaust {
  int tag;
  Vec2 position;
};
// The tags are how crash() finds the two trails again to remove them.
constexpr Exhaust kExhausts[] = {{1, {-51, -53}}, {2, {51, -53}}};

}  // namespace

Plane::Plane() : Skeleton("dafeiji_zhujue") {
  play(0);
  for (const Exhaust& exhaust : kExhausts) {
    Node* trail = addParticles(*this, "image/iWannaFly/iWannaFly_daodan_tuowei.plist", exhaust.position, -1);
    trail->setTag(exhaust.tag);
    trail->setRotation(90);
  }
}

void Plane::showGuns(Volley volley) { play(kFiring[static_cast<int>(volley)]); }

std::vector<Shot> Plane::shotsOf(Volley volley) const {
  const auto shot = [this](Vec2 muzzle, float sideways = 0) {
    return Shot{position() + muzzle, {sideways, windowHeight()}};
  };
  // In a window 640 px wide the outer shots of a triple volley drift 160 px to either side while
  // they climb the window's height.
  const float fan = windowWidth() / 4;
  switch (volley) {
    case Volley::Single: return {shot({0, 100})};
    case Volley::Double: return {shot({-30, 100}), shot({30, 100})};
    case Volley::Triple: return {shot({-60, 80}, -fan), shot({0, 100}), shot({60, 80}, fan)};
  }
  return {};
}

void Plane::crash(Volley volley, std::function<void()> gone) {
  for (const Exhaust& exhaust : kExhausts) removeChild(exhaust.tag);
  play(kCrashing[static_cast<int>(volley)]);
  onComplete([this, gone = std::move(gone)](const std::string&) {
    removeFromParent();
    gone();
  });
}

Vec2 Plane::checkIsOutWindow(Vec2 point) const {
  // Half the plane's size is kept free at each edge. The window must be at least as large as the
  // plane, since std::clamp needs its lower bound not to exceed the upper.
  const Vec2 half = size().centre();
  return {std::clamp(point.x, half.x, windowWidth() - half.x),
          std::clamp(point.y, half.y, windowHeight() - half.y)};
}

}  // namespace mv::sky_patrol
