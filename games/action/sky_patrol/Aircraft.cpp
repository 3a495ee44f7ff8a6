/*
 * Keeps the table of the three kinds of bird, and makes one dive, flinch and cry out by its kind.
 * The kind has to be set before dive(), which takes its pace from it; hit points and score are not
 * filled in here but by whoever creates the bird.
 */
#include "games/action/sky_patrol/Aircraft.h"

#include "shell/play/Kit.h"

namespace mv::sky_patrol {
namespace {

using Breed = Aircraft::Breed;

constexpr Breed kBreeds[] = {
    {"dafeiji_niao1", 1, 1, 200, 300, "image/Aircraft/dafeiji_lizi1.plist", 1, 1},
    {"dafeiji_niao4", 3, 3, 300, 500, "image/Aircraft/dafeiji_lizi4.plist", 2, 2},
    {"dafeiji_niao2", 10, 10, 500, 1000, "image/Aircraft/dafeiji_lizi2.plist", 3, 5},
};

constexpr int kOneDrifterIn = 5;  // of the small birds
constexpr float kDrift = 300;     // px towards the middle
constexpr Color kHurt{255, 135, 123};

}  // namespace

// Kinds count from 1 and rows from 0, so the rows must keep the order of the enumerators.
const Breed& Aircraft::breedOf(E_Plane_State kind) { return kBreeds[static_cast<int>(kind) - 1]; }

Aircraft* Aircraft::create(const std::string& name) {
  return skeletons().find(name) ? make<Aircraft>(name) : nullptr;
}

const char* Aircraft::feathers() const { return breedOf(planeState_).feathers; }

void Aircraft::dive() {
  const Breed& breed = breedOf(planeState_);
  // A small bird draws 200 to 300, which makes 2 to 3 s.
  const float seconds = randomInt(breed.quickestDive, breed.slowestDive) / 100.f;
  const int column = randomInt(static_cast<int>(width() / 2), static_cast<int>(windowWidth() - width() / 2));
  setPosition({column, windowHeight() + height() / 2});

  float wait = 0;
  if (planeState_ == E_Plane_State::Small) {
    // The sideways drift starts at once, while the fall may still be waiting above the window.
    if (randomInt(1, kOneDrifterIn) == 1)
      run(moveBy(seconds, {x() > windowWidth() / 2 ? -kDrift : kDrift, 0}));
    wait = static_cast<float>(random48Fraction());
  }
  run(sequence(delay(wait), moveBy(seconds, {0, -windowHeight() - height()}), removeSelf()));
}

void Aircraft::takeHit() {
  // The last hit gets no flinch; the caller sees that no hit points are left, and plays the cry.
  if (--hp_ <= 0) return;
  sounds().playEffect("music/Aircraft/Birds_hit.mp3");
  setColor(kHurt);
  after(0.1f, "recover", [this] { setColor(kWhite); });
}

void Aircraft::playKillSound() const {
  const Breed& breed = breedOf(planeState_);
  sounds().playEffect(format("music/Aircraft/Birds_die0%d.mp3", randomInt(breed.firstCry, breed.lastCry)));
}

}  // namespace mv::sky_patrol
