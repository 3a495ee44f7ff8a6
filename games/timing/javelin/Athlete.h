// The thrower. Running, he is a jointed puppet that the game bends; before and after, an animation.
#pragma once

#include "engine/layout/Layout.h"

namespace mv {
class Skeleton;
}

namespace mv::javelin {

class Athlete : public Layout {
 public:
  enum class Pose { Waiting, Throwing, Fouling };

  Athlete();

  void strike(Pose pose);
  void startRunning() { showPuppet(true); }
  void quickenStride();
  void soundFootsteps(float dt);

  void lean(float degrees) { arm_->setRotation(degrees); }
  void raiseJavelin(float degrees) { heldJavelin_->setRotation(360 - degrees); }
  Vec2 gripInWorld() const { return heldJavelin_->worldPosition(); }

 private:
  static constexpr float kStepSeconds = 0.29f;

  void showPuppet(bool shown);
  void addLegs();

  Node* runnerHolder_;
  Node* arm_;  // with the body that it grows from
  Node* heldJavelin_;
  Skeleton* thrower_;
  Ref<RunningAction> runCycle_;
  float runSoundTimer_ = kStepSeconds;
  int runSoundIndex_ = 1;
};

}  // namespace mv::javelin
