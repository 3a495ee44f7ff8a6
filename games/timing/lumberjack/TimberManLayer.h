// Lumberjack: a tap on either half of the screen chops the trunk from that side. Branches come down with it,
// and the clock runs.
#pragma once

#include "games/timing/lumberjack/Timber.h"
#include "games/timing/lumberjack/TreeModel.h"
#include "shell/play/GameLayer.h"

namespace mv::lumberjack {

class TimberManLayer : public GameLayer {
 public:
  static Scene* createScene();
  TimberManLayer();

 private:
  static constexpr float kFullTime = 30;  // s
  enum class Cause { Branch, TimeUp };

  void addTimeBar();
  void standAt(TreeBranchDirection side);

  bool onTouch(const Touch& touch);
  void chop(TreeBranchDirection side);
  bool getIsOver() const { return tree_->getFirstBranch() == timber_->getTimberDir(); }
  void update(float dt) override;
  void setArticleTime();

  void gameOver(Cause cause);
  void shakeScene(float strength);
  void recoveryGame();

  TreeModel* tree_ = nullptr;
  Timber* timber_ = nullptr;
  TimeBar* timeBar_ = nullptr;
  float timeLeft_ = kFullTime;
  bool over_ = false;
};

}  // namespace mv::lumberjack
