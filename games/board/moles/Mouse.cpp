/*
 * Drives a mole through its animations and keeps its bubble in step. The end of the rise leads to
 * waiting, and the end of the sinking to removal. Bursting the bubble leaves the mole itself in
 * place.
 */
#include "games/board/moles/Mouse.h"

#include "shell/play/Kit.h"

namespace mv::moles {
namespace {

constexpr char kShieldedName[] = "shield";
constexpr int kBurstZ = 12;

enum Movement { kRise = 0, kWait = 1, kSink = 3 };

void sink(Skeleton& skeleton) {
  skeleton.play(kSink);
  skeleton.onComplete([&skeleton](const std::string&) { skeleton.removeFromParent(); });
}

}  // namespace

void Mouse::setMouseAction(E_MouseState state) {
  state_ = state;
  switch (state) {
    case E_MouseState::ComingUp:
      play(kRise);
      onComplete([this](const std::string&) { setMouseAction(E_MouseState::Up); });
      break;
    case E_MouseState::Up:
      play(kWait);
      if (shield_) shield_->play(kWait);
      break;
    case E_MouseState::GoingDown:
      sink(*this);
      if (shield_) sink(*shield_);
      break;
  }
}

void Mouse::createShield() {
  shield_ = parent()->addChildAt(makeSkeleton(kShieldAnimation, kRise), position(), z() + 2);
  // The name outlives the bubble: deleteShield does not reset it, so cameShielded() still holds
  // when the mole itself is struck.
  setName(kShieldedName);
}

void Mouse::deleteShield() {
  const Vec2 middle = shield_->localToWorld({0, shield_->height() / 2});
  parent()->addChildAt(effects().playOnce(kBurstAnimation), middle, kBurstZ);
  shield_->removeFromParent();
  shield_ = nullptr;
}

bool Mouse::cameShielded() const { return name() == kShieldedName; }

}  // namespace mv::moles
