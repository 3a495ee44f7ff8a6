// The base of every game's layer: its score and score bar, its first touch, and the way its run ends.
//
// A game builds itself in its constructor, and its `createScene` is `Scene::holding(make<TheGame>())`.
#pragma once

#include <limits>
#include <optional>

#include "shell/play/LayerFinished.h"
#include "shell/result/GameOverLayer.h"
#include "shell/score_bar/CoinLayer.h"

namespace mv {

using RunState = GameOverLayer::GV_STATE;

struct Ending {
  static constexpr int kNever = std::numeric_limits<int>::max();

  int continueFrom = 0;  // the least score at which the one continue is offered
  int offerZ = 999;
  RunState state = RunState::Win;
  bool onScene = false;  // for a layer that scrolls or shakes: the windows go on its scene instead
};

class GameLayer : public Layer {
 public:
  using Callback = std::function<void()>;

  ~GameLayer() override;

  int score() const { return score_; }

 protected:
  explicit GameLayer(const Ending& ending) : rules_(ending) {}

  // Registers an animation's ".ExportJson" file for as long as the game lasts.
  void useSkeleton(const std::string& file);

  CoinLayer& addScoreBar(const ScoreBarOptions& options = {});
  CoinLayer& coinLayer() const { return *coinLayer_; }
  // Takes the help and the tap hint away. True the first time.
  bool startPlay();
  bool started() const { return started_; }

  // These also show the new score in the bar.
  void setScore(int score);
  void addScore(int points) { setScore(score_ + points); }
  // Pick-ups with all their feedback, at a point of the window. A star is worth two points.
  void collectWatermelon(Vec2 worldPosition) { coinLayer().watermelon(worldPosition, 1); }
  void collectStar(Vec2 worldPosition);

  // `done` follows 0.3 s after the banner has played.
  void showBanner(TextId text, E_SoundType sound, int z, Callback done);
  // Offers the continue if `canContinue`. Otherwise, or when the offer is turned down, the run ends: with
  // `giveUp` if there is one, else with the result screen.
  void continueOrFinish(Callback resume, Callback giveUp = {});
  bool canContinue() const { return score_ >= rules_.continueFrom && !continueOffered(); }
  bool continueOffered() const { return offerUsed_; }
  // The offer itself, for a game that has its own rule for who gets one.
  void showContinueOffer(Callback resume, Callback giveUp = {});
  // A run has one result: a second call does nothing.
  void showResult() { showResultAs(rules_.state); }
  void showResultAs(RunState state);

 private:
  Node& windowParent();

  Ending rules_;
  std::vector<std::string> skeletonFiles_;
  CoinLayer* coinLayer_ = nullptr;
  int score_ = 0;
  bool started_ = false;
  bool offerUsed_ = false;
  bool resultShown_ = false;
};

}  // namespace mv
