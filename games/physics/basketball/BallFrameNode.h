// One hoop. Its track and backboard are not its children, so that a ball can fall between them and the rim.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::basketball {

enum class MOVE_MODE { Slide, Wrap, Bob, Dive, Idle };

class BallFrameNode : public Node {
 public:
  enum class RimMovement { Idle, Hit, Score };

  // A new hoop on the court, with its track and backboard.
  static BallFrameNode* addTo(Node& court, Vec2 position, int category);
  // The hoop that a rim end or a sensor belongs to.
  static BallFrameNode& owning(const Node& part);
  explicit BallFrameNode(int category);

  // A hoop that moves already takes only the speed.
  void startMove(MOVE_MODE mode, float speed);
  void playCollisionEffect(RimMovement movement) { rim_->play(static_cast<int>(movement)); }
  void setTimeFrame(Node* frame) { timeFrame_ = frame; }
  void removeSelf();

 private:
  void addBodies();

  void update(float dt) override;
  void slide();
  void wrap();
  void bob();
  void slideAndDive();

  int category_;
  Skeleton* rim_;
  Node* track_ = nullptr;
  Node* backboard_ = nullptr;
  Ref<Node> timeFrame_;
  MOVE_MODE moveMode_ = MOVE_MODE::Idle;
  int direction_ = 1;  // 1 is right, or down for a hoop that bobs
  float speed_ = 0;    // px per step
  float restY_ = 0;
  bool diving_ = false;
};

}  // namespace mv::basketball
