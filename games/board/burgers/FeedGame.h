// Burgers: press the ingredients in the order that the board shows, faster than the time bar drains.
#pragma once

#include "games/board/burgers/Feed.h"
#include "games/board/burgers/OrderBoard.h"
#include "shell/play/GameLayer.h"

namespace mv::burgers {

class FeedGame : public GameLayer {
 public:
  static constexpr float kFullBar = 100;

  static Scene* createScene();
  FeedGame();

  float bar() const { return bar_; }

 private:
  void loadEffect();
  void infoData();
  void infoBg();
  void infoBoard();
  void infoButton();

  void judgeFeed(Ingredient kind, const Node& button);
  void acceptPress(Ingredient kind);
  void rejectPress(const Node& button);
  void dropFeed(Ingredient kind);
  Vec2 restingPoint(Ingredient kind, Size size) const;
  void land(Feed& feed, Feed* below);
  void passLv();

  void update(float dt) override;
  void gameOver();
  void revive();
  void overCallfun() { showResult(); }

  OrderBoard* board_ = nullptr;
  Vec2 plate_;  // the lower left corner of the burger
  bool gameOver_ = false;
  // These start in `infoData`.
  Sprite* cross_;
  std::vector<Ref<Feed>> plateLayers_;  // from the bottom
  float bar_;
  int level_;  // orders finished
  bool running_;
  bool passing_;
};

}  // namespace mv::burgers
