#include "games/timing/rope_swing/SRope.h"

#include <array>

#include "core/data/Look.h"
#include "engine/render/TextureCache.h"
#include "games/timing/rope_swing/SPlatform.h"
#include "games/timing/rope_swing/SPlayer.h"
#include "host/Device.h"

namespace mv::rope_swing {
namespace {

constexpr float kPhaseRate = 3;      // radians/s
constexpr float kNarrowing = 0.25f;  // radians/s, at each end of the swing
constexpr float kFadeRate = 5;       // 1/s
constexpr float kSagPerLength = 0.05f;
constexpr float kMostSag = 20;     // px
constexpr float kLeastSag = 0.1f;  // px; a flatter arc has a circle too large for a float
constexpr float kThickness = 5;    // px
constexpr int kArcPoints = 20;

// The three points must not lie on one line.
Vec2 circleCenter(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 u = b - a;
  const Vec2 v = c - a;
  return a + Vec2(v.y * u.dot(u) - u.y * v.dot(v), u.x * v.dot(v) - v.x * u.dot(u)) / (2 * u.cross(v));
}

}  // namespace

SRope::SRope() : ropeColour_(firstPixelOf(themed("image/SwingHero/theme_%s/ropecolor.png"))) {}

void SRope::SetVisible(bool visible) {
  setVisible(visible);
  fadeCounter_ = 0;
  clear();
}

void SRope::StartRoping(const SPlayer& player, const SPlatform& platform) {
  state_ = RopeState::Roping;
  player_ = &player;
  platform_ = &platform;
  // The release may come before the next step.
  followPlatform();
  end_ = player.GetHandPos();
}

void SRope::StartSwing() {
  const Vec2 toHand = player_->GetHandPos() - ropeAnchor_;
  ropeLength_ = toHand.length();
  startAngle_ = toHand.angle();
  endAngle_ = 3 * kPi - startAngle_;  // the mirror image, reached through the bottom
  state_ = RopeState::Swinging;
  phase_ = 0;
}

void SRope::Romove(float seconds) {
  state_ = RopeState::Released;
  fadeCounter_ = -kFadeRate * seconds;
}

void SRope::onupdate(float dt) {
  if (state_ == RopeState::Idle) return;
  followPlatform();
  if (state_ != RopeState::Roping) swing(dt);
  DrawRope();
  if (state_ == RopeState::Released) fadeCounter_ += kFadeRate * dt;
}

void SRope::followPlatform() { ropeAnchor_ = {platform_->right(), platform_->top()}; }

void SRope::swing(float dt) {
  phase_ += kPhaseRate * dt;
  if (phase_ > kPi && phase_ < 6 * kPi) {
    startAngle_ += kNarrowing * dt;
    endAngle_ -= kNarrowing * dt;
  }
  const float across = 0.5f * std::sin(phase_ - kPi / 2) + 0.5f;
  end_ = ropeAnchor_ + Vec2::atAngle(std::lerp(startAngle_, endAngle_, across)) * ropeLength_;
}

// An arc of a circle, which sags the more the more level the rope is.
void SRope::DrawRope() {
  const Vec2 along = (ropeAnchor_ - end_).normalized();
  const float sag = std::min(kSagPerLength * ropeAnchor_.distanceTo(end_), kMostSag) * along.x;
  clear();
  if (std::abs(sag) < kLeastSag) return addLine(ropeAnchor_, end_, kThickness, tint());

  const Vec2 control = lerp(ropeAnchor_, end_, 0.5f) + Vec2(along.y, -along.x) * sag;
  const Vec2 centre = circleCenter(ropeAnchor_, control, end_);
  const Vec2 spoke = ropeAnchor_ - centre;
  DrawPolygon(spoke.length(), centre, spoke.angleTo(end_ - centre) / (kArcPoints - 1), spoke.angle());
}

void SRope::DrawPolygon(float radius, Vec2 centre, float step, float start) {
  std::array<Vec2, kArcPoints> arcPoints;
  for (int i = 0; i < kArcPoints; ++i) arcPoints[i] = centre + Vec2::atAngle(start + i * step) * radius;
  addPolyline(arcPoints, kThickness, tint());
}

void SRope::DrawLine(Vec2 from, Vec2 to) { addLine(from, to, 1, {Color(255, 0, 0)}); }

void SRope::endApplication() { device().quit(); }

Tint SRope::tint() const {
  return {ropeColour_, static_cast<int>(255 * (1 - std::clamp(fadeCounter_, 0.f, 1.f)))};
}

}  // namespace mv::rope_swing
