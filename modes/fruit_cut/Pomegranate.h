// The bonus after the clock: a big fruit that, once touched, hangs in mid-air to be slashed until it bursts.
#pragma once

#include "modes/fruit_cut/Box64.h"
#include "modes/fruit_cut/Burst.h"

namespace mv::fruit_cut {

class HitCounter;

class Pomegranate {
 public:
  struct Events {
    std::function<void()> hit;
    std::function<void()> missed;  // it fell back untouched
    std::function<void()> cracked;
    std::function<void()> burst;
    std::function<void(Vec2 position, int watermelons)> paid;
  };

  // It is thrown at once.
  Pomegranate(Node& layer, Events events);

  void update(float dt);
  void fingerDown();
  void fingerMoved(Vec2 point);
  void fingerUp();

 private:
  enum class Phase { Rising, Missed, Held, Cracking, Burst };

  void bigBoxUp();
  void hold(Vec2 point);
  void hit(Vec2 point);
  void recoil();
  void addBossCutNight(Vec2 point);
  void crack();
  void hideBigBox();
  void shuiguozhiOut();

  Node& layer_;
  Events events_;
  Burst burst_;
  HitCounter* counter_;
  Box64* fruit_ = nullptr;
  Sprite* glow_ = nullptr;
  std::vector<Sprite*> rays_;
  Phase phase_ = Phase::Rising;
  float heldTime_ = 0;      // s
  float lastSampleAt_ = 0;  // s of the held time
  float releaseTime_ = 0;   // s
  Vec2 lastHitPoint_;
  int hitCount_ = 0;
  bool released_ = false;
  bool timedOut_ = false;
};

}  // namespace mv::fruit_cut
