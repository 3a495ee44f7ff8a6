/*
 * Checks the result screen after a finished game: its sounds and pictures, its buttons, and the
 * rewards, adverts and sharing that hang on them. finish() plays a StandInGame to a given score
 * and state and waits until GameOverSelectBtn has added its buttons, which are then found by tag.
 * Best score, balance and the time of the last chest live in saved data, so within one test the
 * order of the results matters.
 */
#include "core/config/Settings.h"
#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "engine/base/Files.h"
#include "engine/layout/Layout.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "shell/common/LayerMsg.h"
#include "shell/home/GameHomeScene.h"
#include "shell/result/GameOverSelectBtn.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/share/ScreenLayer.h"
#include "tests/support/PlayShellTest.h"

namespace mv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using State = GameOverLayer::GV_STATE;

class GameOverLayerTest : public PlayShellTest {
 protected:
  enum Tag { kVideo = 200, kSocial = 201, kBack = 202, kReplay = 203, kHome = 204 };

  // The default wait is just long enough for the buttons, and a shorter one catches the screen
  // before they exist. The returned game belongs to the current scene, so use it before the next
  // one is started.
  StandInGame& finish(int score, State state, float wait = 1.1f) {
    StandInGame& game = play();
    game.finish(score, state);
    seconds(wait);
    return game;
  }
  // Fails to find anything until the buttons exist, so call it after the wait in finish().
  Node* button(Tag tag) { return buttonOf(find<GameOverSelectBtn>(), tag); }
  // Waits before the tap for the box to open and after it for the box to close, so that two boxes
  // can be accepted in a row.
  void accept(TextId caption) {
    seconds(0.5f);
    tap(findText(caption));
    seconds(0.5f);
  }
};

TEST_F(GameOverLayerTest, OnlyABetterScoreIsARecordAndEachResultHasItsMood) {
  // The rows build on each other. The first 12 beats an empty record, even though the game counts
  // as failed. The second 12 only equals it and gets the ordinary victory, and 7 stays below it.
  const struct {
    int score;
    State passed;
    std::vector<std::string> sounds;
    bool fireworks;
    TextId social;
  } cases[] = {
      {12, State::Fail, {"music/RecordBreaking.mp3", "music/Historyrecord.mp3"}, true, TextId::Share},
      {12, State::Win, {"music/Marblechip_victory.mp3"}, true, TextId::ResultLogIn},
      {7, State::Fail, {"music/Cry.mp3", "music/GameFail2.mp3"}, false, TextId::ResultLogIn},
  };
  for (const auto& row : cases) {
    StandInGame& game = finish(row.score, row.passed, 1.5f);
    EXPECT_EQ(findPicture("universal_yanhuo") != nullptr, row.fireworks);
    // Some sounds start late, so the full list is compared only after these further seconds.
    seconds(3);
    EXPECT_EQ(sounds(), row.sounds);
    EXPECT_TRUE(findText(row.social) && findText(std::to_string(row.score)));
    EXPECT_THAT(hostCalls(), ElementsAre("hideAds", "showInterstritial 1 60"));
    tap({5, 5});
    EXPECT_EQ(game.touches, 0);
  }
  restart();
  // Read after a restart, this is the stored best score: neither the equal nor the lower result
  // replaced it.
  EXPECT_EQ(gameData().getBestScore(kKey), 12);
}

TEST_F(GameOverLayerTest, EveryButtonIsOnScreenInEveryThemeAndScreenType) {
  for (const char* theme : {"desert", "meadow", "coast", "snow", "night"}) {
    for (const Size screen : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
      options.theme = theme;
      options.screen = screen;
      launch();
      // Varies the video state with the theme: desert, meadow and coast begin with a letter before
      // n and have a video ready, snow and night do not.
      scriptedDevice().setVideoReady(theme[0] < 'n');
      finish(3, State::Win);
      for (const Tag tag : {kVideo, kSocial, kBack, kReplay, kHome}) {
        const Rect box = button(tag)->worldBox();
        EXPECT_TRUE(box.left() > 0 && box.bottom() > 0 && box.right() < screen.width) << theme << ' ' << tag;
      }
    }
  }
}

TEST_F(GameOverLayerTest, LargeTotalsAndBalancesKeepClearOfTheirIcons) {
  // The largest int gives the widest balance that can be shown.
  setWatermelons(INT_MAX);
  finish(1'234'567'890, State::Win);
  Layout* result = find<Layout>(find<GameOverLayer>());
  for (const auto& [counter, plate] : {std::pair{300, "over_counter_total"}, {301, "over_counter_melons"}}) {
    const Rect figures = result->part(100000, counter)->worldBox();
    const Rect around = findPicture(plate)->worldBox();
    // The plate's height stands in for the icon's width, so the figures have to begin at least
    // that far from the left edge.
    EXPECT_GT(figures.left(), around.left() + around.height) << plate;  // the icon is about as wide as that
    EXPECT_LT(figures.right(), around.right()) << plate;
  }
}

TEST_F(GameOverLayerTest, ReplayStartsTheGameAfreshWithAResultOfItsOwn) {
  finish(0, State::Fail);
  tap(button(kReplay));
  EXPECT_FALSE(find<GameOverLayer>());
  EXPECT_EQ(gameData().getPlayNum(), 2);

  // Finishes the replayed game directly, as the helper would start yet another one. The second
  // call must not add a second result, which a doubled sound would reveal.
  find<StandInGame>()->finish(0, State::Fail);
  find<StandInGame>()->finish(0, State::Fail);
  forgetLogs();
  seconds(3);
  EXPECT_EQ(timesHeard("GameFail2"), 1);
}

TEST_F(GameOverLayerTest, TheOtherWaysOutLeadToTheSelectionAndHome) {
  finish(1, State::Win);
  tap(button(kBack));
  EXPECT_TRUE(find<SelectGameLayer>());
  // The selection has replaced the game, so finish() has to play a new one for the next button.
  finish(1, State::Win);
  tap(button(kHome));
  EXPECT_TRUE(find<GameHomeScene>());
}

TEST_F(GameOverLayerTest, SlidingOffAWayOutStaysButSilencesTheLateSound) {
  finish(0, State::Fail);
  // The press begins on the button but ends off it: no change of screen, yet the sound still due
  // is dropped.
  drag(button(kHome)->worldPosition(), windowCentre());
  seconds(3);
  EXPECT_TRUE(find<GameOverLayer>());
  EXPECT_FALSE(heard("GameFail2"));
}

TEST_F(GameOverLayerTest, TheThirtiethResultAsksForARatingInsteadOfShowingAnAdvert) {
  scene();
  settings().storePage.en = "store";
  // These are 29 counted results, and finish() brings the thirtieth.
  for (int game = 1; game < 30; ++game) gameData().addRateNum(false);
  finish(5, State::Win);
  EXPECT_TRUE(findText(TextId::RateTitle) && findPicture("over_bx_05"));
  EXPECT_FALSE(gameData().isShowRate());
  accept(TextId::RateAccept);
  // The exact list also proves that no advert was requested.
  EXPECT_THAT(hostCalls(), ElementsAre("hideAds", "gotoLink store"));
}

TEST_F(GameOverLayerTest, TheChestIsOfferedWithAVideoAtMostEveryFiveMinutes) {
  const struct {
    bool videoReady;
    int secondsAgo;
    bool chest;
  } cases[] = {{true, 299, false}, {true, 300, true}, {false, 300, false}};
  // Five minutes are 300 seconds and the limit is included: 299 is too soon, 300 is enough.
  // Without a video there is no chest, however long ago the last one was.
  for (const auto& [videoReady, secondsAgo, chest] : cases) {
    StandInGame& game = play();
    scriptedDevice().setVideoReady(videoReady);
    const std::int64_t now = wallClock().now();
    store().setText("MV5_LAST_SHOW_TREASURE", std::to_string(now - secondsAgo));
    game.finish(0, State::Win);
    seconds(1.1f);
    EXPECT_EQ(findText(TextId::OpenChest) != nullptr, chest);
    EXPECT_EQ(findText("X30") != nullptr, !chest);
    // The stored time moves only when a chest is offered. Otherwise the next offer would be put
    // off by results that showed none.
    EXPECT_EQ(store().text("MV5_LAST_SHOW_TREASURE"), std::to_string(chest ? now : now - secondsAgo));

    tap(button(kVideo));
    // The truth value serves as a count: one request if a video is ready, none if not.
    EXPECT_EQ(std::ranges::count(hostCalls(), "showVideo"), videoReady);
    EXPECT_EQ(findText(TextId::NoVideo) != nullptr, !videoReady);
  }
}

TEST_F(GameOverLayerTest, TheChestsButtonMakesWayForTheOneThatPaysWatermelons) {
  scriptedDevice().setVideoReady(true);
  finish(0, State::Win);
  // Remembered before the exchange, so the tap proves that the new button works in the same place.
  const Vec2 place = button(kVideo)->worldPosition();
  find<GameOverSelectBtn>()->stopLightAction();
  find<GameOverSelectBtn>()->refreshCustomVedio();
  seconds(1);
  EXPECT_FALSE(findText(TextId::OpenChest));
  EXPECT_TRUE(findText("X30"));
  tap(place);
  EXPECT_THAT(hostCalls(), Contains("showVideo"));
}

TEST_F(GameOverLayerTest, ALoginBeforeTheButtonsExistGivesTheRankingButtonAndPaysOnce) {
  // After 0.1 seconds there are no buttons yet, so the login must be kept in mind until they are
  // made.
  finish(0, State::Win, 0.1f);
  eventHub().dispatchQMEvent(events::kLoginOk);
  // The second event opens a second box, but accepting both pays 50 only once.
  eventHub().dispatchQMEvent(events::kLoginOk);
  accept(TextId::Ok);
  accept(TextId::Ok);
  EXPECT_TRUE(findText(TextId::Ranking) && findText("50"));
  EXPECT_EQ(gameData().watermelons(), 50);

  eventHub().dispatchQMEvent(events::kLoginOk);
  steps(2);
  EXPECT_FALSE(find<LayerMsg>());
}

TEST_F(GameOverLayerTest, SharingARecordSavesACardOfTheScreensSize) {
  options.screen = {768, 1024};
  // A scale of 0.1 turns 57 into 5.7, the figure that the shared text must contain.
  listGame().scoreScale = 0.1f;
  finish(57, State::Win);
  tap(button(kSocial));
  EXPECT_TRUE(find<ScreenLayer>() && findPicture("sharelogo_en"));
  // The card is shown first and sharing waits for it, so at this point the host has not been
  // asked.
  EXPECT_THAT(hostCalls(), Not(Contains(StartsWith("share"))));
  seconds(1);
  EXPECT_FALSE(find<ScreenLayer>());
  EXPECT_THAT(hostCalls().back(),
              testing::AllOf(StartsWith("share"), HasSubstr("Stand-in"), HasSubstr("5.7")));
  // Reads the saved file back, so the size is that of the picture on disk, not of the layer.
  EXPECT_EQ(textures().load(files().writablePath("share.jpg"))->size(), Size(768, 1024));
}

}  // namespace
}  // namespace mv
