// A new player's first day, by touches alone: nothing here writes to the profile or opens a screen by code.
#include "core/data/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Layout.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/GameHomeScene.h"
#include "shell/home/HomeTags.h"
#include "shell/selection/GamePages.h"
#include "shell/selection/LayerUnlock.h"
#include "shell/selection/SelectGameLayer.h"
#include "tests/support/PlayShellTest.h"

namespace mv {
namespace {

constexpr char kBoughtGame[] = "Swing";        // on the first page, for 100
constexpr char kWatchedGame[] = "BreakLiner";  // on the last
constexpr int kSelectionBack = 400;
constexpr int kThemeAction = 201;
constexpr int kUnlockByWatermelons = 201;

class FirstDayTest : public PlayShellTest {
 protected:
  static int balance() { return gameData().watermelons(); }

  // Twice, as an impatient player would.
  void insist(const Node* node) {
    ASSERT_TRUE(node);
    const Vec2 place = node->worldBox().centre();
    tap(place);
    tap(place);
    seconds(2.5f);
  }
  void press(const Node* node) {
    tap(node);
    seconds(1.5f);
  }
  void pressOnScreen(int tag) { press(find<Layout>()->part(tag)); }
  void swipeLeft() {
    drag(windowCentre() + Vec2(150, 0), windowCentre() - Vec2(150, 0), 2);
    seconds(1);
  }
  void pressIcon(const char* key) { press(find<GamePages>()->icon(key)); }

  void openChest() {
    press(find<Layout>()->part(home_tag::kGiftGroup, home_tag::kGiftButton));
    insist(findText(TextId::OpenChest));
    ASSERT_TRUE(waitUntil([this] { return !find<TreasureChestLayer>(); }));
  }

  void unlockTwoGames() {
    press(findText(TextId::Play));
    pressIcon(kBoughtGame);
    insist(buttonOf(find<LayerUnlock>(), kUnlockByWatermelons));
    for (int page = 1; page <= 3; ++page) {
      swipeLeft();
      ASSERT_EQ(find<GamePages>()->currentPage(), page);
    }
    scriptedDevice().setVideoReady(true);
    pressIcon(kWatchedGame);
    press(findText(TextId::WatchVideo));
    ASSERT_THAT(hostCalls(), testing::Contains("showVideo"));
    finishVideo();
    seconds(2);
    pressOnScreen(kSelectionBack);
  }

  void buyAndApplyTheCoast() {
    press(findText(TextId::Themes));
    swipeLeft();
    swipeLeft();
    insist(buttonOf(&scene(), kThemeAction));
    press(buttonOf(&scene(), kThemeAction));
    ASSERT_TRUE(find<SelectGameLayer>());
    EXPECT_TRUE(findPicture("coast"));
    pressOnScreen(kSelectionBack);
  }

  void switchToChineseAndSilence() {
    pressOnScreen(home_tag::kSettings);
    press(findText(TextId::Language));
    press(findText(TextId::On));
    press(findText(TextId::On));
    press(findPicture("close"));
    ASSERT_TRUE(find<GameHomeScene>());
  }
};

TEST_F(FirstDayTest, WhatANewPlayerEarnsBuysAndChoosesIsKept) {
  seconds(1);
  insist(findText(TextId::Claim));
  ASSERT_NO_FATAL_FAILURE(openChest());
  EXPECT_EQ(balance(), 100 + 50);
  ASSERT_NO_FATAL_FAILURE(unlockTwoGames());
  EXPECT_EQ(balance(), 50);

  // The day's other two chests pay for a theme.
  for (const int wait : {1800, 7200}) {
    restart(wait);
    ASSERT_NO_FATAL_FAILURE(openChest());
  }
  EXPECT_EQ(balance(), 50 + 100 + 200);
  ASSERT_NO_FATAL_FAILURE(buyAndApplyTheCoast());
  ASSERT_NO_FATAL_FAILURE(switchToChineseAndSilence());

  restart();
  seconds(1);
  EXPECT_TRUE(findText("50"));
  EXPECT_FALSE(find<LayerLogin>() || findPicture("rili") || findText(TextId::GiftReady)) << "a gift is back";
  EXPECT_EQ(gameData().themeKey(), "coast");
  EXPECT_TRUE(gameData().isChinese());
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 0);
  EXPECT_FALSE(gameData().isGameLocked(kWatchedGame));
  press(findText(TextId::Play));
  pressIcon(kBoughtGame);
  EXPECT_EQ(gameData().gameKey(), kBoughtGame);
  EXPECT_TRUE(find<CoinLayer>());
}

}  // namespace
}  // namespace mv
