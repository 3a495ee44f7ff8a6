// The game selection: pages of icons under a strip of the theme's scenery. A tap starts a game, or offers to
// unlock it.
#pragma once

#include "shell/common/SlidingScreen.h"

namespace mv {

class GameIcon;
class GamePages;
class Label;
class Layout;
class PageDots;

class SelectGameLayer : public SlidingScreen {
 public:
  static Scene* createScene(int page);
  explicit SelectGameLayer(int page);

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void addPages(int page);
  void randPlayerAni();
  void setUpTopBar();
  void addWeather();
  void addSwipeGuide();

  void showBalance();
  void selectedItemEvent();
  void onButtonClicked(GameIcon& icon);

  Layout* layout_ = nullptr;
  GamePages* pages_ = nullptr;
  PageDots* dots_ = nullptr;
  Label* balance_ = nullptr;
  Node* swipeGuide_ = nullptr;
  int currentPage_ = 0;  // as of the last time that the pages came to rest
};

}  // namespace mv
