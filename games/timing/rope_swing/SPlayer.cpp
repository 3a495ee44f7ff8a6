/*
 * Drives the figure as a state machine: depending on the state, onupdate() hangs it from the
 * rope's end, walks it to a target or lets it fall. While swinging, the rope's end must be set
 * before onupdate(), and CheckPlatFormCollisions() must follow, since it compares the last two
 * positions. That test is what turns a swing into a landing or a crash.
 */
#include "games/timing/rope_swing/SPlayer.h"

#include "games/timing/rope_swing/SPlatform.h"
#include "games/timing/rope_swing/Swing.h"
#include "games/timing/rope_swing/SwingGameConfig.h"
#include "shell/play/FallMark.h"
#include "shell/play/Kit.h"

namespace mv::rope_swing {
namespace {

enum Movement { kStand, kWalkBack, kWalkOn };

constexpr Vec2 kHand{-13, 22};  // from the feet, while paying out the rope
constexpr Vec2 kGrip{28, 20};   // and while hanging from it
constexpr float kSwingTimeRate = 1.25f;
constexpr float kShiftSpeed = 300;  // px/s
constexpr float kCrashDrift = 100;  // px/s
constexpr float kWalkOffDrift = -10;
constexpr float kGravity = 3000;  // px/s^2
constexpr float kToeRoom = 10;    // px beyond a platform's right end that still hold the figure
constexpr float kCrashShake = 2.5f;
constexpr int kExitMarkZ = 100;

}  // namespace

SPlayer::SPlayer(Swing& layer) : Skeleton("swing_dh"), layer_(layer) {
  setPosition({500, 400});
  play(kStand);
}

Vec2 SPlayer::GetHandPos() const { return position() + kHand; }

void SPlayer::SetPos(Vec2 feet) {
  if (state_ == PlayerState::Swinging) lastPos_ = position();
  setPosition(feet);
}

void SPlayer::ToIdle() {
  state_ = PlayerState::Idle;
  play(kStand);
  StopWalkSound();
}

void SPlayer::Reset(Vec2 feet) {
  setPosition(feet);
  swingTime_ = 0;
  ToIdle();
}

void SPlayer::StartRoping() {
  state_ = PlayerState::Roping;
  play(kWalkBack);
  PlayWalkSound();
}

void SPlayer::StartSwing() {
  // ToIdle() ends the walk and its sound but also sets the state to Idle, so the new state must be
  // set after it.
  ToIdle();
  state_ = PlayerState::Swinging;
  swingTime_ = 0;
  sounds().playEffect("music/Throw_shoot.mp3");
}

void SPlayer::Shift(float targetX) {
  state_ = PlayerState::Shifting;
  shiftTarget_ = targetX;
  play(kWalkOn);
  PlayWalkSound();
}

void SPlayer::OnLand() {
  state_ = PlayerState::Landed;
  sounds().playEffect("music/Floors_touchdown_01.mp3");
}

void SPlayer::Crashed() {
  scene()->run(Shake::thud(kCrashShake));
  startFalling(PlayerState::Crashed);
}

void SPlayer::startFalling(PlayerState how) {
  ToIdle();
  state_ = how;
  fallSpeed_ = 0;
  sounds().playEffect("music/Stick_die.mp3");
}

void SPlayer::onupdate(float dt) {
  if (state_ == PlayerState::Swinging) {
    swingTime_ += kSwingTimeRate * dt;
    SetPos(ropeEnd_ - kGrip);
  } else if (state_ == PlayerState::Shifting) {
    setX(SwingGameConfig::Merge(x(), shiftTarget_, kShiftSpeed * dt));
    // The walk stops only on an exact match, so Merge() has to return the target itself in the
    // end.
    if (x() == shiftTarget_) ToIdle();
  } else if (state_ == PlayerState::Crashed || state_ == PlayerState::WalkedOff) {
    fall(dt);
  }
}

void SPlayer::fall(float dt) {
  // Compared with the height after the move, this makes the mark appear on the step that crosses
  // the window's bottom edge.
  const bool wasInView = worldPosition().y > 0;
  fallSpeed_ += kGravity * dt;
  shift(Vec2(state_ == PlayerState::Crashed ? kCrashDrift : kWalkOffDrift, -fallSpeed_) * dt);
  if (wasInView && worldPosition().y <= 0) markExit();
}

void SPlayer::markExit() {
  const Vec2 place = position() + Vec2(0, 100);
  layer_.addChildAt(makeOutMark(), place, kExitMarkZ);
  layer_.addChildAt(effects().npcHeadDeath({255, 56, 0}), place, kExitMarkZ);
}

// Only the way back counts: swinging out, the figure passes in front of everything.
void SPlayer::CheckPlatFormCollisions(const SPlatform& current, const SPlatform& next) {
  const auto meetsWallOf = [this](const SPlatform& platform) {
    return lastPos_.x > platform.rightWall() && x() < platform.rightWall();
  };
  const bool belowNext = y() < next.top();
  // The feet must cross the top downwards within one step. With the top at 450, going from 456 to
  // 447 lands, and setY() puts them back on 450. Landing is tested before the walls, so a step
  // that meets both counts as a landing.
  if (belowNext && lastPos_.y > next.top() && x() > next.x() && x() < next.right() + kToeRoom) {
    OnLand();
    setY(next.top());
  } else if ((belowNext && y() < lastPos_.y && meetsWallOf(next)) || meetsWallOf(current)) {
    Crashed();
  }
}

void SPlayer::PlayWalkSound() { walkSoundId_ = sounds().playEffect("music/Rope_walk.mp3"); }

void SPlayer::StopWalkSound() const {
  // The id is -1 until the first walk, when there is nothing to stop.
  if (walkSoundId_ >= 1) sounds().stopEffect(walkSoundId_);
}

}  // namespace mv::rope_swing
