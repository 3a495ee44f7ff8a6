// A fixture for playing one game from its first touch to its result, as a player would.
#pragma once

#include "shell/play/GameLayer.h"
#include "tests/support/AppTest.h"

namespace mv {

class GameTest : public AppTest {
 protected:
  static constexpr int kWatermelonsAtStart = 100;

  // MV_SEED, MV_THEME and MV_SCREEN (as in 768x1024) in the environment vary a run.
  GameTest();

  // Opens the game with watermelons to spare, and waits until nothing covers it.
  template <class T = GameLayer>
  T* begin(const std::string& key) {
    open(key);
    return find<T>();
  }

  int score() { return find<GameLayer>()->score(); }
  int watermelonsWon() const;  // less what a continue cost

  bool continueIsOffered();
  bool resultIsShown();
  // The finish banner, the continue offer or the result is up.
  bool runHasEnded();

  // These wait for the offer, fail the test if none comes, and return once it has gone.
  void acceptContinue();
  void declineContinue();
  // Waits for the result screen and checks that the game's score is the saved best.
  void expectResult();

  // Writes NAME.png into the folder that the environment variable MV_SHOTS names, if it names one.
  void review(const std::string& name);

 private:
  void open(const std::string& key);
  void answerOffer(int buttonTag);
};

}  // namespace mv
