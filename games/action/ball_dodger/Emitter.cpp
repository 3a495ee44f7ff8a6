/*
 * Fires volleys on a timer after a warm-up, each ball added to the game's own stones so that it
 * collides and scores like the rest.
 */
#include "games/action/ball_dodger/Emitter.h"

#include "engine/action/Actions.h"
#include "games/action/ball_dodger/GameCharlesLayer.h"
#include "games/action/ball_dodger/Heading.h"

namespace mv::ball_dodger {
namespace {
constexpr float kWarmUp = 1;             // s
constexpr float kVolleyInterval = 1.5f;  // s
constexpr float kRange = 1478;           // px; out of the window from anywhere
constexpr Color kShotColor{0, 255, 0};
constexpr int kShotZ = 5;
}  // namespace

Emitter::Emitter(GameCharlesLayer& game, EMITTER_TYPE type) : game_(game), emitterType_(type) {
  run(sequence(delay(kWarmUp),
               call([this] { every(kVolleyInterval, "volley", [this] { shootStones(); }); })));
}

void Emitter::shootStones() {
  // The pattern sees 5, 4, 3, 2, then 1, as the count drops after the volley.
  for (const Shot& shot : volleyOf(emitterType_, shotsLeft_)) {
    Stone* ball = game_.addStone(Stone::createStone(), position(), kShotColor, kShotZ);
    ball->setReady();
    // Speed follows from the flight time: 2 s over 1478 px is 739 px/s.
    ball->run(sequence(delay(shot.wait), moveTo(shot.flight, position() + towards(shot.heading) * kRange)));
  }
  if (--shotsLeft_ == 0) stopAllTimers();
}

}  // namespace mv::ball_dodger
