// The offer to continue a lost run, for watermelons or a video, within five seconds. It ends by calling
// exactly one of its two callbacks and removing itself. Games usually get it through `GameLayer`.
#pragma once

#include "shell/common/ModalWindow.h"

namespace mv {

class Label;
class RadialProgress;

class ResurrectionLayer : public ModalWindow {
 public:
  static constexpr int kPrice = 20;  // watermelons
  static constexpr float kSecondsToDecide = 5;

  static ResurrectionLayer* create() { return make<ResurrectionLayer>(); }
  ResurrectionLayer() { initScenario(); }

  const Callback& getResurrectionFunc() const { return resurrection_; }
  void setResurrectionFunc(Callback callback) { resurrection_ = std::move(callback); }
  const Callback& getGameOverFunc() const { return gameOver_; }
  void setGameOverFunc(Callback callback) { gameOver_ = std::move(callback); }

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void initScenario();
  void addButtons();
  void addCountdown();
  void update(float dt) override;
  void showVideoReady(bool ready);

  void pay();
  void watchVideo();
  void giveUp();
  void revive(const char* analyticsEvent);
  void onAnimationEndRet();

  Callback resurrection_;
  Callback gameOver_;
  Label* seconds_ = nullptr;
  RadialProgress* ring_ = nullptr;
  float countdown_ = kSecondsToDecide;
  bool videoReady_ = false;
  bool waitingForVideo_ = false;
  bool revived_ = false;
};

}  // namespace mv
