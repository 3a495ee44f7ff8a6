// The first screen: the title, the hero, the day's gifts, and the ways to the games, themes and settings.
#pragma once

#include "shell/common/SlidingScreen.h"
#include "shell/home/OnlineGiftButton.h"
#include "shell/home/RedPoints.h"
#include "shell/home/SmallButtons.h"

namespace mv {

class HomeHero;
class Label;

class GameHomeScene : public SlidingScreen {
 public:
  static Scene* createScene();
  GameHomeScene();

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void setUpDecoration();
  void setUpSwipe();
  void setUpButtons();
  void addMenuButton(int tag, int captionTag, const std::string& caption, std::function<void()> pressed);
  void greetFirstVisitOfDay();

  void onUpdate();
  void showBalance();
  void showPortrait();

  void openThemes();
  void openVipNotice();
  void openFriends();
  void offerLoginReward();
  void acceptLoginReward();

  Layout* layout_;
  HomeHero* hero_;
  Label* balance_;
  float portraitWidth_;
  RedPoints redPoints_;
  SmallButtons smallButtons_;
  OnlineGiftButton onlineGift_;
};

}  // namespace mv
