// The score bar of every game: score, watermelons, pause and help, and on request a clock, a time bar or
// lives. The game keeps its own score and tells the bar of each change.
//
// Its origin is the top centre of the window, so whatever hangs from it has a negative y.
//
//   bar_ = CoinLayer::addTo(*this);
//   bar_->removeHelpButton();  // at the first touch of play
//   bar_->refreshScore(++score_);
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "shell/score_bar/Balance.h"
#include "shell/score_bar/FriendChase.h"
#include "shell/score_bar/GameClock.h"
#include "shell/score_bar/Help.h"
#include "shell/score_bar/ScorePopUp.h"

namespace mv {

class DuckHeads;
class Label;
class LifeDots;
class TimeBar;

struct ScoreBarOptions {
  bool clock = false;
  bool tapHint = true;
  int z = 100;
};

class CoinLayer : public Node {
 public:
  static constexpr int kClockIconTag = GameClock::kIconTag;
  static constexpr int kWatermelonIconTag = Balance::kIconTag;
  static constexpr int kStarPoints = 2;

  // A new bar in its place on the game's layer.
  static CoinLayer* addTo(Node& game, const ScoreBarOptions& options = {});
  static CoinLayer* create(bool showTime, bool showTapHint);
  CoinLayer(bool showTime, bool showTapHint);

  void refreshScore(int score);
  void refreshCoin() { balance_.refresh(); }  // the bar also does this by itself, once a second

  // Pick-ups, at a point of the world. Watermelons are credited when they reach the corner, 0.9 s later;
  // a star's two points are the game's to add.
  void watermelon(Vec2 worldPosition, int count);
  void collisionStar(Vec2 worldPosition);

  // "+value", for the caller to place and to run `getJifenAction` on. `showScorePopUp` does all three.
  static Node* createJifen(int value, E_JiFen_Color color) { return makeScorePopUp(value, color); }
  static Action getJifenAction() { return popUpAction(); }

  // The clock. Without one these do nothing, and the label is none.
  void refreshTime(std::string text) { clock_.setText(std::move(text)); }
  void refreshTimeLab(int secondsLeft, bool withSound) { clock_.countDown(secondsLeft, withSound); }
  Label* getTimeLabel() const { return clock_.label(); }
  void hideClock() { clock_.hide(); }  // for a game that hangs something of its own there
  // "+5 s" and "-5 s" at a point of the world. The game changes its own time.
  void addTime(Vec2 worldPosition);
  void cutTime(Vec2 worldPosition);

  void createTimeBar(const std::string& iconPicture);
  void refreshTimeBar(float fraction);

  void addLifeDot();
  void refreshLifeDot(int livesLost);
  void addDuckDot();
  void refreshDuckDot(int index);
  void reviveDuck();

  void addHelpButton() { help_.addButton(); }
  void removeHelpButton() { help_.removeButtonAndHint(); }
  void showHelp() { help_.open(); }
  void closeHelpWin() { help_.close(); }

  // Holds the whole scene, physics included, and lets go of exactly that. See also `PausableGame`.
  void pauseGame();
  void resumeGame();

  // The white flash of dying.
  void shakeDirector();

 private:
  void initCoin(bool showTime, bool showTapHint);
  void addScoreBoard();
  void addPauseButton();
  void openPauseWindow();
  void pauseActions(Node& node);
  void resumeActions(Node& node);
  float boardBottom() const;

  Balance balance_{*this};
  GameClock clock_;
  Help help_{*this};
  FriendChase chase_{*this};
  Label* score_ = nullptr;
  TimeBar* timeBar_ = nullptr;
  LifeDots* lifeDots_ = nullptr;
  DuckHeads* duckHeads_ = nullptr;
  bool flashActive_ = false;
};

}  // namespace mv
