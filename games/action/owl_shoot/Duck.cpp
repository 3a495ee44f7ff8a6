/*
 * Moves a bird according to its state: the entrance runs as an action, updateData() steps roaming
 * and fleeing, and a shot bird is left where it is while its fall plays. setState() picks the
 * movement to match, and fleeing also gets a fresh course. As the entrance ends by setting Roam,
 * whatever cuts it short has to stop the actions first.
 */
#include "games/action/owl_shoot/Duck.h"

#include "shell/play/Kit.h"

namespace mv::owl_shoot {
namespace {

constexpr float kSpeed = 120;       // px/s
constexpr float kEntrySpeed = 200;  // px/s
constexpr int kMargin = 100;        // px; birds roam this far inside the edges, and start as far outside

enum Movement { kFlying, kAlarmed, kFalling };

const char* skeletonOf(DuckTag tag) {
  if (tag == DuckTag::Owl) return "DuckOff_maotouying";
  return tag == DuckTag::Watermelon ? "DuckOff_xigua" : "DuckOff_maotouying2";
}

int randomSign() { return randomInt(1, 2) == 1 ? -1 : 1; }

}  // namespace

Duck::Duck(DuckTag tag, float bottomHeight)
    : Skeleton(skeletonOf(tag)), duckTag_(tag), bottomHeight_(bottomHeight) {
  play(kFlying);
  refreshSpeed();
}

void Duck::setState(E_DuckState state, bool fast) {
  duckState_ = state;
  // A watermelon keeps the movement it has, and a wounded owl goes on looking alarmed when its
  // entrance ends and it starts to roam.
  const bool keepsMovement = duckTag_ == DuckTag::Watermelon || (duckTag_ == DuckTag::WoundedOwl && isCalm());
  if (!keepsMovement) play(isCalm() ? kFlying : state == E_DuckState::Flee ? kAlarmed : kFalling);
  if (state == E_DuckState::Flee) setCourseToFlee(fast);
}

bool Duck::hasEscaped() const {
  // A bird is gone once it is its own width or height outside the window. The state counts too,
  // because entering birds start outside.
  const Rect inSight{-width(), -height(), windowWidth() + 2 * width(), windowHeight() + 2 * height()};
  return duckState_ == E_DuckState::Flee && !inSight.contains(position());
}

void Duck::flyIn() {
  const int right = static_cast<int>(windowWidth());
  const int top = static_cast<int>(windowHeight());
  setX(randomSign() < 0 ? -kMargin : right + kMargin);
  setY(top / 2 + randomInt(0, top / 2 + kMargin));
  setState(E_DuckState::Enter);

  const Vec2 goal{randomInt(kMargin, right - kMargin),
                  randomInt(static_cast<int>(bottomHeight_), top - 2 * kMargin)};
  run(sequence(moveTo(position().distanceTo(goal) / kEntrySpeed, goal),
               call([this] { setState(E_DuckState::Roam); })));
}

void Duck::wound() {
  setDuckTag(DuckTag::WoundedOwl);
  play(kAlarmed);
}

void Duck::scare() {
  // An entrance still running would otherwise carry on and set Roam at its end.
  stopAllActions();
  setState(E_DuckState::Flee);
}

void Duck::shootDown() {
  if (duckTag_ == DuckTag::Watermelon) return removeFromParent();
  stopAllActions();
  setState(E_DuckState::Shot);
  onComplete([this](const std::string&) { removeFromParent(); });
}

void Duck::updateData(float dt) {
  collisionCd_ -= dt;
  if (duckState_ == E_DuckState::Roam) roam(dt);
  if (duckState_ == E_DuckState::Flee) shift(velocity_ * dt);
}

void Duck::refreshSpeed() {
  // This stays below kSpeed, so the root is real and the total is 120: 100 across leaves about 66
  // up or down.
  const float across = randomInt(50, 100);
  velocity_.x = across * randomSign();
  velocity_.y = std::sqrt(kSpeed * kSpeed - across * across) * randomSign();
  turnTimer_ = randomInt(200, 300) / 100.f;
}

// For the far side and mostly upwards, which leaves the player time to catch it.
void Duck::setCourseToFlee(bool fast) {
  refreshSpeed();
  const float side = x() > windowWidth() / 2 ? -1 : 1;
  const float climb = randomInt(-30, 100) / 100.f;
  velocity_ = Vec2(side * std::abs(velocity_.x), climb * std::abs(velocity_.y)) * 2;
  if (fast) velocity_ *= 5;
}

void Duck::roam(float dt) {
  turnTimer_ -= dt;
  const Vec2 next = position() + velocity_ * dt;
  setX(std::clamp<float>(next.x, kMargin, windowWidth() - kMargin));
  setY(std::clamp(next.y, bottomHeight_, windowHeight() - kMargin));
  // A clamped step differs from the planned one, so meeting an edge brings a new course at once.
  if (turnTimer_ < 0 || position() != next) refreshSpeed();
}

}  // namespace mv::owl_shoot
