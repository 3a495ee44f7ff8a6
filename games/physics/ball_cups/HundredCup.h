// A cup that rides clockwise round the track, catches balls along the bottom and tips them out at the top.
#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"

namespace mv::ball_cups {

class HundredCup : public Node {
 public:
  enum class Edge { Top, Right, Bottom, Left };
  using LapCallback = std::function<void(HundredCup&)>;

  // `index` counts from 1. `onLap` is called whenever the cup has passed the top-right corner.
  HundredCup(const Rect& track, int index, LapCallback onLap);

  Edge moveState() const { return moveState_; }
  int lapCount() const { return lapCount_; }
  void setSpeed(float perStep) { speed_ = perStep; }
  void stopRun();

  Color cupColor() const { return cupSprite_->color(); }
  int colorIndex() const;
  void setCupColor(Color color);

  bool isEmpty() const { return cupBalls_.empty(); }
  void addBall(Node& ball);
  void deleteBall(Node& ball) { std::erase(cupBalls_, &ball); }
  // Adds to the sum that shows above the cup while balls keep coming.
  void showPoints(int points);

 private:
  void update(float dt) override;
  void updatep();
  void updateRotate();
  void tipOverTheHopper();
  void endFastRun();
  void finishCorner();
  void moveBall(Vec2 delta);
  // Forgets the balls that it tips out.
  void clearBalls() { cupBalls_.clear(); }
  void startCheck();
  void endCheck();
  Vec2 cornerCentre() const;
  bool isPastCorner(Vec2 heading) const;

  Rect track_;
  int cupIndex_;
  LapCallback onLap_;
  Sprite* cupSprite_;
  Node* sensor_;
  std::vector<Ref<Node>> cupBalls_;
  Edge moveState_ = Edge::Top;
  std::optional<float> cornerAngle_;  // radians clockwise from straight up, while in the edge's last corner
  float speed_;
  int lapCount_ = 1;
  int shownPoints_ = 0;
  bool fastDone_ = false;
};

// The distance along the track from one cup to the next.
inline float cupSpacing(const Rect& track) { return (2 * track.width + 2 * track.height) / 8; }

}  // namespace mv::ball_cups
