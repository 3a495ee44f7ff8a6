// What the desktop shows in place of a rewarded video: the hero hops after five stars, one a second, to
// reach a present. It has no words, so it suits any language.
//
// The stage is suspended meanwhile, so the host steps it and hands it the touches.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace mv {

class Label;
class Sprite;

class Interlude : public Node {
 public:
  static constexpr int kSeconds = 5;

  Interlude();

  void step();
  void touch(TouchPhase phase, Vec2 position);
  void close() { closed_ = true; }

  bool over() const;
  // From the last star on, even if the closing cheer is skipped.
  bool earned() const { return starsTaken() == kSeconds; }

 private:
  void addScenery();
  void addHeading();
  Sprite* addPicture(const char* name, Vec2 position);

  float time() const;
  int starsTaken() const;
  void pose();
  void poseHero();
  void poseStar(int index);

  int steps_ = 0;
  bool closed_ = false;
  bool closePressed_ = false;
  Sprite* clouds_ = nullptr;
  Sprite* hills_ = nullptr;
  Sprite* ground_ = nullptr;
  Sprite* shadow_ = nullptr;
  Sprite* hero_ = nullptr;
  Sprite* present_ = nullptr;
  Sprite* closeButton_ = nullptr;
  Label* countdown_ = nullptr;
  std::array<Sprite*, kSeconds> stars_{};
};

}  // namespace mv
