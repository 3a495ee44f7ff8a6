// A pillar of earth with turf on top. Its position is its top left corner.
#pragma once

#include "engine/scene/Node.h"

namespace mv {
class DrawNode;
class Sprite;
}  // namespace mv

namespace mv::rope_swing {

class Diamond;
class SPlayer;

class SPlatform : public Node {
 public:
  // A slide takes 1/3 s and a rise 0.5 s. Both overshoot and settle.
  enum class Pace { Slide, Rise };

  // The rock's pattern carries on from the platform before, so that the two can join without a seam.
  SPlatform(Vec2 corner, float width, const SPlatform* before = nullptr);

  float right() const { return x() + width(); }
  float top() const { return y(); }
  float centreX() const { return x() + width() / 2; }
  float rightWall() const { return right() - rightInset_; }

  void Move(Vec2 corner, Pace pace);
  void Update(float dt, const SPlayer& player);

  // The turf overhangs the earth, except where a neighbour joins on.
  void HideLeftInset();
  void HideRightInset();

  // The mark in the middle, near which a landing counts double.
  void RemoveDoubleIcon();
  void BlinkDoubleIcon();
  bool IsGetDouble(float landingX) const;

  // Over where the corner will be. It shows once the platform has risen.
  void AddDiamond(Vec2 corner);
  void RemoveDiamond();
  void removeWithMelon();

 private:
  static constexpr float kInset = 10;  // px

  void SetPosAndWidth(Vec2 corner, float width);
  void AddDoubleIcon();
  void DrawTop();
  void DrawDown();
  void fillEarth(float left, float right, Tint tint);
  void advanceMove(float dt);

  DrawNode* earthNode_ = nullptr;
  Sprite* rock_ = nullptr;
  float rockStart_ = 0;  // px into its picture, at the left end of the turf
  Sprite* pointIcon_ = nullptr;
  Diamond* melon_ = nullptr;  // a sibling, since it does not move with the platform
  Vec2 moveStart_;
  Vec2 moveDelta_;
  float moveProgress_ = 0;
  bool fastMove_ = false;
  bool moving_ = false;
  float leftInset_ = kInset;
  float rightInset_ = kInset;
};

}  // namespace mv::rope_swing
