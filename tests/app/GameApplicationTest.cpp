/*
 * Checks the application as a whole: its start, its stay in the background and its table of games.
 * Reports from the phone wait in a queue, so a test must run a step before it may expect their
 * effect.
 */
#include "app/GameApplication.h"

#include "app/GameTable.h"
#include "core/config/DataConfig.h"
#include "engine/audio/Audio.h"
#include "tests/support/CoreTest.h"

namespace mv {
namespace {

using GameApplicationTest = CoreTest;

TEST_F(GameApplicationTest, TheShapeOfTheScreenPicksTheDesignSize) {
  // The second and third frames sit on either side of the border: 1280 / 800 is 1.6 and counts as
  // tall, 1279 / 800 falls just short of it.
  const std::tuple<Size, Size, ScreenType> cases[] = {
      {{1080, 1920}, {640, 1136}, ScreenType::Tall},   {{800, 1280}, {640, 1136}, ScreenType::Tall},
      {{800, 1279}, {640, 960}, ScreenType::Short},    {{640, 960}, {640, 960}, ScreenType::Short},
      {{1536, 2048}, {768, 1024}, ScreenType::Tablet},
  };
  for (const auto& [frame, design, type] : cases) {
    restart();
    // Set before the start, which is where the design size is chosen.
    stage().setFrameSize(frame);
    ASSERT_TRUE(GameApplication().startUp());
    EXPECT_EQ(windowSize(), design) << frame.height;
    EXPECT_EQ(gameData().screenType(), type) << frame.height;
  }
}

TEST_F(GameApplicationTest, AFirstStartOffersAnOnlineGiftAtOnceAndHearsWhatCameBeforeIt) {
  // Reported before the application exists, to show that the event is kept: it is still uncounted
  // after the start and counted one step later.
  phone.reportVideoFinished(1);
  ASSERT_TRUE(GameApplication().startUp());
  EXPECT_EQ(gameData().player().nextOnlineGiftTime, wallClock().now());
  EXPECT_EQ(gameData().getTodayOnlineGift(), "");
  EXPECT_THAT(phone.takeCalls(), testing::Contains(testing::StartsWith("pushMessage")));
  EXPECT_EQ(gameData().player().videosWatched, 0);
  steps(1);
  EXPECT_EQ(gameData().player().videosWatched, 1);
}

TEST_F(GameApplicationTest, InTheBackgroundSoundsPauseAndEventsWait) {
  GameApplication application;
  application.startUp();
  application.enterBackground();
  phone.reportVideoFinished(1);
  // One step would be enough in the foreground, so three without a count show that the event is
  // being held back.
  steps(3);
  EXPECT_TRUE(audio().musicPaused() && audio().effectsPaused());
  EXPECT_EQ(gameData().player().videosWatched, 0);

  application.enterForeground();
  steps(1);
  EXPECT_FALSE(audio().musicPaused() || audio().effectsPaused());
  EXPECT_EQ(gameData().player().videosWatched, 1);
}

TEST_F(GameApplicationTest, EveryGameInTheSelectionHasExactlyOneScene) {
  const std::vector<GameScene> table = gameTable();
  for (const tagDataGameMode& game : config().games()) {
    // An exact count catches a game without a scene as well as one entered twice; the placeholder
    // entry must have none.
    EXPECT_EQ(std::ranges::count(table, game.key, &GameScene::key), game.key == kComingSoonKey ? 0 : 1)
        << game.key;
  }
}

}  // namespace
}  // namespace mv
