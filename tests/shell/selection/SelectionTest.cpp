/*
 * Plays the game selection screen by touch, from the icons and page swipes to the unlock window,
 * and checks what a player would see, hear or pay. Each test first calls open() or
 * openUnlockWindow(), which starts a fresh program with four named games among placeholders.
 * Gestures then go in as taps and swipes, and results are read from the nodes in the scene, the
 * game data and the logs of sounds and host calls.
 */
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "shell/common/LayerMsg.h"
#include "shell/home/GameHomeScene.h"
#include "shell/selection/GamePages.h"
#include "shell/selection/LayerUnlock.h"
#include "shell/selection/PageDots.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/selection/StartCurtain.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kPrice = 120;
constexpr int kVideoButton = 200;
constexpr int kPayButton = 201;
constexpr int kCloseButton = 202;
constexpr Vec2 kBesideWindow{20, 20};

// A catalogue of its own, so that these tests outlive a change of prices or order. Only "Dear" is locked,
// and "Broken" has no scene.
class SelectionTest : public AppTest {
 protected:
  // Set `options` before calling this, since the launch takes them. The catalogue keeps its length
  // but every entry becomes the placeholder, then four get keys: with sixteen icons to a page,
  // index 21 puts "Later" sixth on the second page.
  void open(int page = 0) {
    launch();
    auto& games = const_cast<std::vector<tagDataGameMode>&>(config().games());
    games.assign(games.size(), *config().getGameModeDataByKey(kComingSoonKey));
    for (const auto& [index, key] : {std::pair{0, "Free"}, {1, "Dear"}, {2, "Broken"}, {21, "Later"}}) {
      games[index].key = key;
      if (index != 1) gameData().unlockGame(key);
    }
    games[1].unlockCost = kPrice;
    const auto blank = [] { return make<Scene>(); };
    gameData().setGameScenes({{"Free", blank}, {"Dear", blank}, {"Later", blank}});
    stage().showScene(SelectGameLayer::createScene(page));
    steps(2);
    // Drops what the launch and the entrance logged, so that timesHeard() and hostCalls() count
    // only what the test causes.
    forgetLogs();
  }

  Vec2 placeOf(const char* key) { return find<GamePages>()->icon(key)->worldPosition(); }
  int page() { return find<GamePages>()->currentPage(); }
  bool gameStarts() {
    return waitUntil([this] { return !find<SelectGameLayer>(); }, 1);
  }
  void swipe(Vec2 from, float distance) {
    drag(from, from + Vec2(distance, 0));
    seconds(1);
  }

  void openUnlockWindow(int watermelons) {
    open();
    gameData().addWatermelons(watermelons);
    tap(placeOf("Dear"));
    seconds(0.4f);
  }
  Button* unlockButton(int tag) { return find<Layout>(find<LayerUnlock>())->part<Button>(tag); }
};

TEST_F(SelectionTest, EveryScreenTypeAndThemeShowsSixteenIconsToAPage) {
  for (const Size screen : {Size{640, 960}, Size{640, 1136}, Size{768, 1024}}) {
    for (const char* theme : {"desert", "meadow", "coast", "snow", "night", "gone"}) {
      options.screen = screen;
      options.store = {{"THEME", theme}};
      open();
      const auto icons = findAll<GameIcon>();
      ASSERT_EQ(icons.size(), 51u);
      // 51 icons fill three pages of 16 and leave 3 for a fourth, where icon 48 takes the first
      // place, as icon 0 does on its own page.
      EXPECT_EQ(find<GamePages>()->pageCount(), 4);
      EXPECT_EQ(
          std::ranges::count_if(icons, [&](Node* icon) { return icon->worldPosition().x < screen.width; }),
          16);
      EXPECT_EQ(icons[48]->position(), icons[0]->position());
    }
  }
}

TEST_F(SelectionTest, ASwipeFromAnIconTurnsThePageAndAGameRemembersIt) {
  open();
  Node* tile = find<ImageView>(find<GameIcon>());
  // Too short to turn the page, and yet no tap: the icon must return to its full size and start
  // nothing.
  swipe(placeOf("Free"), -90);
  EXPECT_EQ(page(), 0);
  EXPECT_FLOAT_EQ(tile->scaleX(), 1);
  EXPECT_FALSE(store().boolean("GuideFingerState"));

  // 150 is enough, where 90 was not. The drag begins on the locked icon, whose window must stay
  // shut.
  swipe(placeOf("Dear"), -150);
  EXPECT_EQ(page(), 1);
  EXPECT_FALSE(find<LayerUnlock>());
  EXPECT_FLOAT_EQ(findPicture("Fanyedian01")->x(), find<PageDots>()->width() * 3 / 6);
  EXPECT_TRUE(store().boolean("GuideFingerState"));

  tap(placeOf("Later"));
  ASSERT_TRUE(gameStarts());
  EXPECT_EQ(gameData().gameKey(), "Later");
  EXPECT_EQ(gameData().selectionPage(), 1);
}

TEST_F(SelectionTest, OnlyALongDragThatBeginsOnTheFirstPageLeadsHome) {
  open(1);
  // Longer than the 200 that lead home, but begun on the second page, so it only turns back to the
  // first. From there 199 is still too short and 200 is enough.
  swipe({100, 400}, 250);
  swipe({100, 400}, 199);
  ASSERT_TRUE(find<SelectGameLayer>());
  EXPECT_EQ(page(), 0);
  swipe({100, 400}, 200);
  EXPECT_TRUE(find<GameHomeScene>());
}

TEST_F(SelectionTest, TheBackButtonWorksThroughThePages) {
  open(2);
  tap(find<Layout>()->part(400));
  EXPECT_TRUE(waitFor<GameHomeScene>(1));
}

TEST_F(SelectionTest, APlaceholderOrAKeyWithoutASceneLeavesTheScreenUsable) {
  open();
  tap(placeOf(kComingSoonKey));
  EXPECT_FALSE(find<StartCurtain>() || find<LayerUnlock>());
  tap(placeOf("Broken"));
  // The curtain appears even for a key with no scene, but no "Slide" may be heard, nor may the
  // next tap be kept from the icons.
  EXPECT_TRUE(find<StartCurtain>());
  seconds(0.5f);
  EXPECT_FALSE(heard("Slide"));
  tap(placeOf("Free"));
  EXPECT_TRUE(gameStarts());
}

TEST_F(SelectionTest, TwoFingersStartOneGame) {
  open();
  const Vec2 first = placeOf("Free");
  const Vec2 second = placeOf("Dear");
  // Both fingers are down before either lifts, so each could count as a tap on its own icon; the
  // first one wins.
  fingerDown(first, 0);
  fingerDown(second, 1);
  fingerUp(first, 0);
  fingerUp(second, 1);
  EXPECT_FALSE(find<LayerUnlock>());
  EXPECT_TRUE(gameStarts());
}

TEST_F(SelectionTest, PayingTwiceCostsOnceAndTheRevealedIconStartsTheGame) {
  // With 240 in hand a second payment could go through; 120 left at the end shows that only one
  // did.
  openUnlockWindow(2 * kPrice);
  EXPECT_TRUE(findText("120"));
  Button* pay = unlockButton(kPayButton);
  tap(pay);
  tap(pay);
  // No video was asked for, and the game has been paid for, so this report must not unlock it a
  // second time.
  finishVideo();
  // Swipes that begin on the cell must not interrupt its reveal.
  for (int i = 0; i < 12; ++i) drag(placeOf("Dear"), placeOf("Dear") + Vec2(-30, 0), 0.1f);
  seconds(1);

  EXPECT_EQ(gameData().watermelons(), kPrice);
  EXPECT_EQ(timesHeard("Unlock"), 1);
  EXPECT_THAT(hostCalls(), Contains(HasSubstr("CoinUnlockGame")).Times(1));
  EXPECT_FALSE(findPicture("icon_lock"));
  EXPECT_EQ(find<ImageView>(find<GamePages>()->icon("Dear"))->opacity(), 255);
  tap(placeOf("Dear"));
  EXPECT_TRUE(gameStarts());
}

TEST_F(SelectionTest, OneWatermelonShortUnlocksNothingAndTheExactPriceDoes) {
  openUnlockWindow(kPrice - 1);
  tap(unlockButton(kPayButton));
  ASSERT_TRUE(find<LayerMsg>());
  // Two windows are open, the message and the unlock window, and each tap beside them closes one.
  for (int window = 0; window < 2; ++window) {
    seconds(0.5f);
    tap(kBesideWindow);
  }
  seconds(0.5f);
  EXPECT_FALSE(find<LayerUnlock>());
  EXPECT_TRUE(gameData().isGameLocked("Dear"));

  gameData().addWatermelons(1);
  tap(placeOf("Dear"));
  tap(kBesideWindow);  // too early to count
  seconds(0.4f);
  tap(unlockButton(kPayButton));
  EXPECT_FALSE(gameData().isGameLocked("Dear"));
  EXPECT_EQ(gameData().watermelons(), 0);
}

TEST_F(SelectionTest, TheVideoOfferFollowsTheDeviceAndOnlyAFinishedVideoUnlocks) {
  openUnlockWindow(0);
  Button* video = unlockButton(kVideoButton);
  EXPECT_THAT(video->picture(), HasSubstr("02hui"));
  tap(video);
  EXPECT_THAT(hostCalls(), Contains("showVideo").Times(0));

  scriptedDevice().setVideoReady(true);
  seconds(1);
  EXPECT_THAT(video->picture(), HasSubstr("02.png"));
  tap(video);
  EXPECT_THAT(hostCalls(), Contains("showVideo"));
  finishVideo(false);
  EXPECT_TRUE(gameData().isGameLocked("Dear"));
  finishVideo();
  seconds(2);
  EXPECT_FALSE(gameData().isGameLocked("Dear"));
  EXPECT_FALSE(find<LayerUnlock>() || findPicture("icon_lock"));
}

TEST_F(SelectionTest, AWatchedVideoUnlocksOnceEvenIfTheWindowIsClosedAsItEnds) {
  openUnlockWindow(0);
  scriptedDevice().setVideoReady(true);
  tap(unlockButton(kVideoButton));
  tap(kBesideWindow);
  finishVideo();
  finishVideo();
  seconds(2);
  EXPECT_FALSE(gameData().isGameLocked("Dear"));
  EXPECT_EQ(timesHeard("Unlock"), 1);
}

TEST_F(SelectionTest, ClosingTheUnlockWindowIsFinal) {
  openUnlockWindow(kPrice);
  tap(unlockButton(kCloseButton));
  // Tapped at once and with enough to pay, so only the closing can stop the purchase.
  tap(unlockButton(kPayButton));
  seconds(0.5f);
  EXPECT_FALSE(find<LayerUnlock>());
  EXPECT_EQ(gameData().watermelons(), kPrice);
  EXPECT_TRUE(gameData().isGameLocked("Dear"));
}

}  // namespace
}  // namespace mv
