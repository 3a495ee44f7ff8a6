#include "games/timing/hat_toss/Hat.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"

namespace mv::hat_toss {
namespace {

constexpr int kCleanError = 20;  // degrees either way, of which a random share is taken back
constexpr int kWobblyError = 50;

// The higher the throw, the likelier it wobbles: two, three or four times in six.
Action randomSpin(const Toss& toss) {
  const float turn = -360.f * toss.turns;
  const int error = randomInt(-kCleanError, kCleanError);
  const bool wobbly = randomInt(1, 6) <= toss.points + 1;
  if (wobbly) return easeSineOut(rotateBy(toss.seconds, turn + randomInt(-kWobblyError, kWobblyError)));
  return sequence(easeSineOut(rotateBy(0.8f * toss.seconds, turn + error)),
                  rotateBy(0.2f * toss.seconds, -error * random48Fraction()));
}

}  // namespace

Hat::Hat() : Sprite("image/HatTrick/HatTrickShots_Hat_1.png") { startUpdates(); }

void Hat::launch(const Toss& toss) {
  setHatSpeed(toss.speed);
  setHatAngle(toss.angle);
  setRotation(0);
  run(randomSpin(toss));
  setHatState(E_Hat_State::Rising);
  flightTime_ = 0;
}

void Hat::update(float dt) {
  flightTime_ += dt;
  if (hatState_ == E_Hat_State::Resting) return;
  hatSpeed_ -= dt * hatGravity_;
  shift({0, dt * hatSpeed_});
  if (hatSpeed_ < 0) hatState_ = E_Hat_State::Falling;
}

}  // namespace mv::hat_toss
