// The rope, tied to a platform's top right corner: paid out to the figure's hand, then a pendulum.
#pragma once

#include "engine/nodes/DrawNode.h"

namespace mv::rope_swing {

class SPlatform;
class SPlayer;

class SRope : public DrawNode {
 public:
  SRope();

  Vec2 end() const { return end_; }
  void setEnd(Vec2 end) { end_ = end; }

  void SetVisible(bool visible);
  void StartRoping(const SPlayer& player, const SPlatform& platform);
  void StartSwing();
  // It swings on empty, and fades out after so many seconds.
  void Romove(float seconds);
  void onupdate(float dt);

  void DrawLine(Vec2 from, Vec2 to);
  static void endApplication();

 private:
  enum class RopeState { Idle, Swinging, Roping, Released };

  void followPlatform();
  void swing(float dt);
  void DrawRope();
  void DrawPolygon(float radius, Vec2 centre, float step, float start);
  Tint tint() const;

  const SPlayer* player_ = nullptr;
  const SPlatform* platform_ = nullptr;
  RopeState state_ = RopeState::Idle;
  Color ropeColour_;
  Vec2 ropeAnchor_;
  Vec2 end_;
  float ropeLength_ = 0;
  float startAngle_ = 0;  // radians, as are the next two
  float endAngle_ = 0;
  float phase_ = 0;
  float fadeCounter_ = 0;  // opaque up to 0, gone from 1
};

}  // namespace mv::rope_swing
