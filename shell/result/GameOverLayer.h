// The result screen that ends every run. It records the best score, shows the figures and the hero's mood,
// and leads on: to a new run, the selection or home, to one social action and to one rewarded video.
#pragma once

#include "core/events/QMEvent.h"

namespace mv {

class BitmapText;
class GameOverSelectBtn;
class Layout;
enum class SocialButton;
enum class VideoButton;

class GameOverLayer : public QMEvent {
 public:
  // Games pass Win or Fail. The screen itself finds out about a record.
  enum class GV_STATE { Win = 0, Fail = 1, NewRecord = 2 };

  static GameOverLayer* createGameOverLayer(int score, GV_STATE state);
  GameOverLayer(int score, GV_STATE state);

  GV_STATE state() const { return state_; }
  // The player is on the way out, so sounds that have not begun stay silent.
  void setLeaving() { leaving_ = true; }

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void initWithGameOverLayer();
  void addLayout();
  void fillLabels();
  void addSky();
  void addHero();
  void addFireworks();
  void addButtonBar();
  void onTimer1s();
  void showRatePromptOrAdvert();
  void refreshWatermelons();
  void cleanup() override;

  void runVideoButton();
  void vedioTreasureCallBack();
  void vedioCustomCallBack();
  void payForVideo();
  void addTreasureChest();
  void TreasureCallBack();

  void runSocialButton();
  void btnRateCallBack();
  void btnShareCallBack();
  void btnFaceBookRankCallBack();
  void btnFaceBookLoginCallBack();
  void loggedIn();
  void payForFirstLogin();

  int score_;
  GV_STATE state_;
  VideoButton videoButton_{};
  SocialButton socialButton_{};
  Layout* root_ = nullptr;
  BitmapText* watermelons_ = nullptr;
  GameOverSelectBtn* buttonBar_ = nullptr;
  bool treasureVideoPending_ = false;
  bool firstTickDone_ = false;
  bool leaving_ = false;
};

}  // namespace mv
