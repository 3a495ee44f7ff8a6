// Whatever comes out of a hole: a mole, a clock, a bomb or a watermelon. Its origin is at its feet.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::moles {

class Mouse : public Skeleton {
 public:
  enum class E_MouseType { Plain = 1, Clock, Bomb, Watermelon };
  enum class E_MouseState { ComingUp = 1, Up, GoingDown };

  static constexpr char kShieldAnimation[] = "dadishu_paopao";
  static constexpr char kBurstAnimation[] = "dadishu_siwang";

  static Mouse* create(const std::string& name) { return make<Mouse>(name); }
  using Skeleton::Skeleton;

  // Seconds until it goes down.
  float getShowTime() const { return showTime_; }
  void setShowTime(float seconds) { showTime_ = seconds; }
  void updateData(float dt) { showTime_ = std::max(showTime_ - dt, 0.f); }
  // The index of its hole.
  int getMousePos() const { return mousePos_; }
  void setMousePos(int hole) { mousePos_ = hole; }
  E_MouseType getMouseType() const { return mouseType_; }
  void setMouseType(E_MouseType type) { mouseType_ = type; }
  Vec2 centre() const { return position() + Vec2(0, height() / 2); }

  // Coming up leads to being up, and going down to its removal.
  void setMouseAction(E_MouseState state);
  E_MouseState state() const { return state_; }

  // The bubble is its sibling, to be drawn in front of the hole, so it needs its parent and place first.
  void createShield();
  void deleteShield();
  bool shielded() const { return shield_; }
  bool cameShielded() const;

 private:
  Ref<Skeleton> shield_;
  float showTime_ = 1;
  int mousePos_ = 0;
  E_MouseType mouseType_ = E_MouseType::Plain;
  E_MouseState state_ = E_MouseState::ComingUp;
};

}  // namespace mv::moles
