/*
 * Plays a game through the running program by finding layers by their type in the scene, pressing
 * their buttons by tag and letting the stage step until they come or go. The environment is read
 * into the options on construction, before the test body opens a game. Opening sets the
 * watermelons to a known amount, which the later count of winnings is measured from. What is on
 * show is asked of the scene each time, so no copy of it is kept here.
 */
#include "tests/support/GameTest.h"

#include <cstdio>
#include <cstdlib>

#include "core/data/GameDataManager.h"
#include "engine/layout/Layout.h"
#include "shell/play/ResurrectionLayer.h"

namespace mv {
namespace {

constexpr int kPayButton = 200;
constexpr int kGiveUpButton = 184;
constexpr float kOpeningSeconds = 0.4f;

}  // namespace

GameTest::GameTest() {
  if (const char* seed = std::getenv("MV_SEED")) options.seed = std::atoi(seed);
  if (const char* theme = std::getenv("MV_THEME")) options.theme = theme;
  if (const char* size = std::getenv("MV_SCREEN")) {
    // "768x1024" sets both sides. Text that stops matching leaves the rest as it was: "768"
    // changes the width alone.
    std::sscanf(size, "%fx%f", &options.screen.width, &options.screen.height);
  }
}

void GameTest::open(const std::string& key) {
  scene();
  // The amount added is the difference from the start, so a player with 30 is given 70, and one
  // with 130 is given -30.
  gameData().addWatermelons(kWatermelonsAtStart - gameData().watermelons());
  startGame(key);
  if (CoinLayer* bar = find<CoinLayer>()) bar->closeHelpWin();
  seconds(kOpeningSeconds);
}

int GameTest::watermelonsWon() const { return gameData().watermelons() - kWatermelonsAtStart; }

bool GameTest::continueIsOffered() { return find<ResurrectionLayer>(); }

bool GameTest::resultIsShown() { return find<GameOverLayer>(); }

bool GameTest::runHasEnded() {
  return std::ranges::any_of(subtreeOf(&scene()), [](Node* node) {
    return dynamic_cast<LayerFinished*>(node) || dynamic_cast<ResurrectionLayer*>(node) ||
           dynamic_cast<GameOverLayer*>(node);
  });
}

void GameTest::acceptContinue() { answerOffer(kPayButton); }

void GameTest::declineContinue() { answerOffer(kGiveUpButton); }

// A failed ASSERT returns from this method alone; the test that called it runs on.
void GameTest::answerOffer(int buttonTag) {
  Node* offer = waitFor<ResurrectionLayer>();
  ASSERT_TRUE(offer) << "no continue was offered";
  seconds(0.5f);
  tap(find<Layout>(offer)->child(buttonTag));
  ASSERT_TRUE(waitUntil([this] { return !continueIsOffered(); }, 1));
}

void GameTest::expectResult() {
  ASSERT_TRUE(waitFor<GameOverLayer>()) << "no result screen came";
  EXPECT_FALSE(continueIsOffered());
  // Holds only where this run is the best so far: a score below an older best would fail here.
  EXPECT_EQ(gameData().getBestScore(gameData().gameKey()), score());
}

void GameTest::review(const std::string& name) {
  if (const char* folder = std::getenv("MV_SHOTS")) shot(std::string(folder) + "/" + name + ".png");
}

}  // namespace mv
