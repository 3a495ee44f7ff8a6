// What holds for every game. A new one is covered by being in the table of keys.
#include <cstdlib>
#include <cstring>

#include "app/GameTable.h"
#include "core/config/DataConfig.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/render/Snapshot.h"
#include "engine/time/Scheduler.h"
#include "shell/play/LayerPause.h"
#include "shell/play/ResurrectionLayer.h"
#include "tests/support/GameTest.h"
#include "tools/drive/RandomPlayer.h"

namespace mv {
namespace {

constexpr Size kScreens[] = {{640, 960}, {640, 1136}, {768, 1024}};
constexpr const char* kThemes[] = {"desert", "meadow", "coast", "snow", "night"};
constexpr int kStepsBetweenBreaks = 1000;
// The tags of the two buttons in the pause window.
constexpr int kResumeButton = 200;
constexpr int kQuitButton = 201;

constexpr const char* kWithoutAWayOut = "GunFu";  // a black screen: no score bar, no pause window

std::vector<std::string> everyKey() {
  std::vector<std::string> keys;
  for (const GameScene& row : gameTable()) keys.emplace_back(row.key);
  return keys;
}

// A soak asks for far more through the environment.
int stepsOfRandomPlay() {
  const char* seconds = std::getenv("MV_SOAK_SECONDS");
  // Unset, this gives 50 seconds of play. A value that does not begin with a number becomes 0, and
  // the random play is skipped.
  return (seconds ? std::atoi(seconds) : 50) * kStepsPerSecond;
}

void describe(const Node& node, std::string& text) {
  // Leaves out the score bar together with everything below it.
  if (dynamic_cast<const CoinLayer*>(&node)) return;
  const NodeContent content = node.content();
  // Three decimals, so a drift too small to change them does not count as a difference.
  text += format("%s %.3f,%.3f r%.3f s%.3f,%.3f o%d v%d ", kindOf(node).c_str(), node.x(), node.y(),
                 node.rotation(), node.scaleX(), node.scaleY(), node.opacity(), node.visible());
  text += content.picture + content.text + content.movement + "\n";
  for (const Node* child : node.children()) describe(*child, text);
}

// What no node says, such as a skeleton's pose or a particle's place, shows in the pixels.
bool samePictures(const std::optional<Bitmap>& one, const std::optional<Bitmap>& other) {
  // Two absent pictures do not count as the same, so a failed snapshot cannot pass for a match.
  // Sizes are compared first, because the comparison of bytes relies on equal lengths.
  return one && other && one->size() == other->size() &&
         std::memcmp(one->data(), other->data(), one->width() * one->height() * sizeof(Pixel)) == 0;
}

class CollectionTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  // Spreads the themes and the languages over the games and their runs.
  void launchFor(int run) {
    // A key of 6 letters gives 6 in run 0, hence the second theme in English, and 7 in run 1,
    // hence the third theme in Chinese.
    const int spread = static_cast<int>(GetParam().size()) + run;
    options.screen = kScreens[run % 3];
    options.theme = kThemes[spread % 5];
    options.language = spread % 2 ? "cn" : "en";
    options.seed = run + 1;
    launch();
    // Player and offers start over with each launch, so that a run can be repeated exactly. The
    // count of breaks goes on through all runs of a test.
    player_ = RandomPlayer(run + 1);
    offers_ = 0;
  }

  bool hasPauseWindow() const { return GetParam() != kWithoutAWayOut; }

  // Everything outside the score bar, in words.
  std::string field() {
    std::string text;
    describe(scene(), text);
    return text;
  }

  // The game as it shows under the pause window, which has a life of its own.
  std::optional<Bitmap> pictureUnderPauseWindow() {
    // The window must be open. It is hidden only for the snapshot and then shown again, so that
    // the test can go on to press its buttons.
    LayerPause* window = find<LayerPause>();
    window->setVisible(false);
    auto picture = snapshotStage(options.screen);
    window->setVisible(true);
    return picture;
  }

  int endingsShown() { return findAll<ResurrectionLayer>().size() + findAll<GameOverLayer>().size(); }

  // Through continues and new runs.
  void playAtRandom(int count) {
    // A failed assertion leaves only the function it stands in, so the loop itself asks whether to
    // go on.
    for (int step = 0; step < count && !HasFailure(); ++step) {
      player_.act();
      steps(1);
      ASSERT_LE(endingsShown(), 1) << "a result screen beside another, or beside a continue offer";
      // The result screens are counted after every step, but a finished run is dealt with only at
      // every fourth, so random taps also fall into the moments after an end.
      if (step % 4 == 0 && runHasEnded()) seeTheEndingThrough();
    }
  }

  void seeTheEndingThrough() {
    // A finger still held from random play could otherwise meddle with the screen that is about to
    // appear.
    player_.liftFingers();
    ASSERT_TRUE(waitUntil([this] { return continueIsOffered() || resultIsShown(); }));
    seconds(1.5f);
    if (!runHasEnded()) return;  // a last random tap took the offer as it appeared
    ASSERT_EQ(endingsShown(), 1);
    if (resultIsShown()) {
      begin(GetParam());
    } else {
      gameData().addWatermelons(kWatermelonsAtStart);
      // Offers 1 and 2 are accepted and the third is declined, so a long soak goes through both
      // answers.
      ++offers_ % 3 ? acceptContinue() : declineContinue();
    }
  }

  // With whatever fingers are down. The button is dead during a death flash, hence the tries.
  void pauseInMidRun() {
    // The press gets a finger of its own, apart from those the random player may be holding down.
    constexpr int kSpareFinger = 5;
    for (int attempt = 0; attempt < 20 && !find<LayerPause>(); ++attempt) {
      if (runHasEnded()) seeTheEndingThrough();
      if (!runHasEnded()) tap(findPicture("universal_Back.png"), kSpareFinger);
      // The run can end while the button is being tapped. A window over a finished run is no use
      // to the callers, so a new run begins and the loop tries again.
      if (runHasEnded() && find<LayerPause>()) begin(GetParam());
    }
    ASSERT_TRUE(find<LayerPause>());
    // Lifted only once the window is open, with a step for the game to take it in before anybody
    // records the field.
    player_.liftFingers();
    steps(1);
  }

  void pressInPauseWindow(int button) {
    seconds(1);
    tap(find<Layout>(find<LayerPause>())->child(button));
    ASSERT_TRUE(waitUntil([this] { return !find<LayerPause>(); }, 2));
  }

  // By turns under the pause window and in the background.
  void takeABreak() {
    // Breaks 1, 3 and 5 use the pause window, 2 and 4 the background; a game without the window
    // always goes to the background.
    if (++breaks_ % 2 && hasPauseWindow()) {
      // A fatal failure in the helper ends only the helper. Without this check the next line would
      // search for a button in a window that never opened.
      ASSERT_NO_FATAL_FAILURE(pauseInMidRun());
      return pressInPauseWindow(kResumeButton);
    }
    enterBackground();
    seconds(3);
    enterForeground();
  }

 private:
  int breaks_ = 0;
  RandomPlayer player_{1};
  int offers_ = 0;
};

TEST_P(CollectionTest, TakesRandomPlayOnEveryScreen) {
  // Three runs, one for each size of screen.
  for (int run = 0; run < 3; ++run) {
    launchFor(run);
    begin(GetParam());
    // Play goes in whole stretches of 1000 steps, so 2500 asked for become 3000.
    for (int played = 0; played < stepsOfRandomPlay() && !HasFailure(); played += kStepsBetweenBreaks) {
      playAtRandom(kStepsBetweenBreaks);
      takeABreak();
    }
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
  }
}

TEST_P(CollectionTest, StandsStillUnderThePauseWindowAndGoesOnAfterwards) {
  if (!hasPauseWindow()) GTEST_SKIP() << "it has no pause window";
  launchFor(1);
  begin(GetParam());
  // The stretches add up within one launch, so each pause meets the game further on than the last.
  for (int playFirst : {20, 70, 200}) {
    playAtRandom(playFirst);
    ASSERT_NO_FATAL_FAILURE(pauseInMidRun());
    // Words and pixels are both recorded: the words say which node changed, the pixels show what
    // no node reports.
    const std::string paused = field();
    const auto pausedPicture = pictureUnderPauseWindow();
    const std::size_t soundsBefore = sounds().size();
    seconds(2);
    EXPECT_EQ(sounds().size(), soundsBefore) << "a sound under the pause window";
    ASSERT_EQ(field(), paused);
    ASSERT_TRUE(samePictures(pictureUnderPauseWindow(), pausedPicture))
        << "something moves under the pause window";
    pressInPauseWindow(kResumeButton);
    // Measured from after the window has gone, which changes the field by itself.
    const std::string resumed = field();
    bool moved = false;
    // A game may stand still for a while by its own rules, so it has up to a minute of play to
    // change anything at all.
    for (int second = 0; second < 60 && !moved; ++second) {
      playAtRandom(kStepsPerSecond);
      moved = field() != resumed;
    }
    EXPECT_TRUE(moved);
  }
}

TEST_P(CollectionTest, LeavesNothingBehindWhenQuitAtAnyMoment) {
  if (!hasPauseWindow()) GTEST_SKIP() << "it has no pause window";
  launchFor(2);
  // The scene is emptied and a second passes, so that tasks about to finish do not count as left
  // behind.
  const auto leftovers = [this] {
    emptyScene();
    seconds(1);
    return std::pair(Node::aliveCount(), stage().scheduler().taskCount());
  };
  // Measured after the launch, so that what the application itself keeps alive belongs to the
  // baseline.
  const auto before = leftovers();
  for (int playFirst : {0, 12, 45, 150, 400, 1000}) {
    begin(GetParam());
    playAtRandom(playFirst);
    ASSERT_NO_FATAL_FAILURE(pauseInMidRun());
    pressInPauseWindow(kQuitButton);
    // Looping sounds and the time scale lie outside the scene, so emptying it would not put them
    // right; they are checked before that happens.
    EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
    EXPECT_EQ(stage().timeScale(), 1);
    EXPECT_EQ(leftovers(), before);
  }
}

TEST_P(CollectionTest, GivesTheSameRunForTheSameSeed) {
  const auto run = [this] {
    // Each run launches anew with seed 5 for both the game and the player, so whatever differs
    // must have survived from the first run or come from outside the seed.
    launchFor(4);
    begin(GetParam());
    playAtRandom(600);
    return std::pair(field(), snapshotStage(options.screen));
  };
  const auto [firstField, firstPicture] = run();
  const auto [secondField, secondPicture] = run();
  EXPECT_EQ(secondField, firstField);
  EXPECT_TRUE(samePictures(secondPicture, firstPicture)) << "the same field, drawn otherwise";
}

// The key becomes part of the test's name. GoogleTest accepts only letters, digits and underscores
// there and no name twice, which binds the keys too.
INSTANTIATE_TEST_SUITE_P(Every, CollectionTest, testing::ValuesIn(everyKey()),
                         [](const auto& info) { return info.param; });

using CatalogueTest = AppTest;

TEST_F(CatalogueTest, EveryListedGameHasASceneAnIconAndItsHelp) {
  launch();
  for (const tagDataGameMode& game : config().games()) {
    // The placeholder has no scene of its own, so nothing below applies to it.
    if (game.key == kComingSoonKey) continue;
    EXPECT_THAT(everyKey(), testing::Contains(game.key));
    EXPECT_TRUE(files().exists(game.iconPath)) << game.iconPath;
    EXPECT_TRUE(files().exists("theme/help/" + game.key + "_help_pic.png")) << game.key;
    // Both languages are required, since a text present in only one would leave a gap after a
    // change of language.
    for (const Bilingual& text : {game.name, game.help}) {
      EXPECT_FALSE(text.en.empty() || text.cn.empty()) << game.key;
    }
  }
}

}  // namespace
}  // namespace mv
