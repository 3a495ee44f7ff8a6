// An on-screen joystick. It catches a finger that lands near it and reports the push to its delegate; other
// fingers do not disturb it. Its origin is the centre of its background.
#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"

namespace mv {

class Rocker;

// A direction has length 1 or is zero. A free knob's strength runs from 0 at the centre to 0.25 at the rim.
class RockerDelegate {
 public:
  virtual void touch_Began(Rocker& rocker, Vec2 direction, float strength) = 0;
  virtual void touch_Move(Rocker& rocker, Vec2 direction, float strength) = 0;
  virtual void touch_End(Rocker& rocker, Vec2 direction, float strength) = 0;

 protected:
  ~RockerDelegate() = default;
};

class Rocker : public Node {
 public:
  enum class RockerMode {
    Free,         // the knob follows the finger as far as the rim, and glides back when it lifts
    FixedLength,  // the knob only turns about the centre, and stays where it was left
  };
  enum class Direction { Up, Down, Left, Right, None };

  static Rocker* createRocker(std::string_view knobPicture, std::string_view backgroundPicture);
  // Its two pictures, and it is in use from then on. False if it could not be set up.
  bool initRocker(std::string_view knobPicture, std::string_view backgroundPicture);

  void startUseRocker();
  void endUseRocker();

  void setRockerMode(RockerMode mode);
  RockerDelegate* getDelegate() const { return delegate_; }
  void setDelegate(RockerDelegate* delegate) { delegate_ = delegate; }

  static Direction getRockerDirection(Vec2 push);
  // The way from b to a, of length 1, or zero where they meet.
  static Vec2 getNormalPoint(Vec2 a, Vec2 b) { return (a - b).normalized(); }

 private:
  void touchesBegan(std::span<const Touch> touches);
  void touchMoved(Vec2 point);
  void touchEnded(Vec2 point);
  // Where the steering finger is, from the centre, if it is among these.
  std::optional<Vec2> capturedAmong(std::span<const Touch> touches) const;

  bool isTouchInside(const Touch& touch) const;
  Vec2 getR_point(Vec2 point) const;
  // These tell the delegate, if there is one, with the strength of the knob's place.
  void get_touch_Began_Four(Vec2 direction);
  void get_touch_Move_Four(Vec2 direction);
  void get_touch_End_Four(Vec2 direction);
  float strength() const;

  Sprite* background_ = nullptr;
  Sprite* knob_ = nullptr;  // never shown; its place gives the strength
  RockerDelegate* delegate_ = nullptr;
  std::optional<int> capturedTouch_;
  RockerMode mode_ = RockerMode::Free;
};

}  // namespace mv
