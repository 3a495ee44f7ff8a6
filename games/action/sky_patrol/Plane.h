// The player's plane, and the three volleys that it can fire.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::sky_patrol {

enum class Volley { Single, Double, Triple };

struct Shot {
  Vec2 from;
  Vec2 way;  // what it covers in its second of flight
};

class Plane : public Skeleton {
 public:
  Plane();

  // As far as it can go without leaving the window.
  void steerBy(Vec2 distance) { setPosition(checkIsOutWindow(position() + distance)); }
  void showGuns(Volley volley);
  std::vector<Shot> shotsOf(Volley volley) const;
  // It removes itself when it has gone down, and then calls back.
  void crash(Volley volley, std::function<void()> gone);

 private:
  Vec2 checkIsOutWindow(Vec2 point) const;
};

}  // namespace mv::sky_patrol
