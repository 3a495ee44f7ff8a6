// The board. It swings between two rests, and marks the two ends on which the riders stand.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::seesaw {

class SeeSaw : public Skeleton {
 public:
  // Named by the end that goes down.
  enum class E_SeeSaw_State { TiltingLeft, TiltingRight, RestingLeft, RestingRight };
  enum Movement { kStill, kFlingLeft, kFlingRight };

  static constexpr float kRestAngle = 15;  // degrees

  SeeSaw();

  const Node& leftEnd() const { return *leftEnd_; }
  const Node& rightEnd() const { return *rightEnd_; }

  float getAngle() const { return angle_; }
  void setAngle(float degrees) { angle_ = degrees; }
  float getAccAngle() const { return accAngle_; }
  void setAccAngle(float degreesPerSecond) { accAngle_ = degreesPerSecond; }
  E_SeeSaw_State getSeeSawState() const { return seeSawState_; }
  void setSeeSawState(E_SeeSaw_State state) { seeSawState_ = state; }

 private:
  void update(float dt) override { updateData(dt); }
  void updateData(float dt);
  void tilt(float degrees, E_SeeSaw_State rest);

  Node* leftEnd_;
  Node* rightEnd_;
  float angle_ = -kRestAngle;  // the board is drawn level until the opening drop turns it to this
  float accAngle_ = 100;
  E_SeeSaw_State seeSawState_ = E_SeeSaw_State::RestingLeft;
};

}  // namespace mv::seesaw
