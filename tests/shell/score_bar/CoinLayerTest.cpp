/*
 * Checks the bar above a running game: score, watermelon balance, clock, time bar, lives, pop-ups,
 * help window and the card of the friend to overtake. Tests take the CoinLayer from play(), call
 * its refresh methods as a game would, and look at the resulting nodes, often once more after a
 * wait because much of it is animated. Records and friends are read from listGame() and
 * options.store, so these are filled before play().
 */
#include "core/data/GameDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"
#include "shell/score_bar/Lives.h"
#include "shell/score_bar/TimeBar.h"
#include "tests/support/PlayShellTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using CoinLayerTest = PlayShellTest;

TEST_F(CoinLayerTest, TheOpeningTakesTheFirstTouchesAndThenGoes) {
  play();
  gameData().playAgain();
  steps(2);
  // Searched after playAgain(), since the game that play() returned has been replaced.
  auto* game = find<StandInGame>();
  tap(windowCentre());
  EXPECT_EQ(game->touches, 0);

  // The opening is over by now, so the same tap reaches the game.
  seconds(0.4f);
  tap(windowCentre());
  EXPECT_EQ(game->touches, 1);
  EXPECT_FALSE(findPicture("zhuanchang"));
  EXPECT_FALSE(findText(TextId::TapHint));
  tap(windowCentre());  // while the help button fades
  seconds(0.5f);
  EXPECT_FALSE(findPicture("universal_help"));
}

TEST_F(CoinLayerTest, TheScoreFollowsTheGamesScale) {
  CoinLayer* bar = play().bar;
  bar->refreshScore(7);
  EXPECT_TRUE(findText("7"));
  listGame().scoreScale = 0.5f;
  // The raw score is unchanged, and only the display applies the scale: 7 times 0.5 is 3.5.
  bar->refreshScore(7);
  EXPECT_TRUE(findText("3.5"));
  EXPECT_FALSE(findPicture("HIGHSCORE"));
}

TEST_F(CoinLayerTest, AWatermelonIsCreditedAndSavedOnlyWhenItArrives) {
  CoinLayer* bar = play().bar;
  bar->watermelon({200, 300}, 5);
  EXPECT_EQ(findPicture("add.png")->worldPosition(), Vec2(200, 300));
  // Still in flight after 0.85 seconds and credited by 0.95, so the balance changes on arrival and
  // not on the call.
  seconds(0.85f);
  EXPECT_EQ(gameData().watermelons(), 0);
  seconds(0.1f);
  EXPECT_TRUE(findText("5"));

  bar->watermelon({200, 300}, 7);
  // The restart interrupts the second flight halfway, so its 7 are never saved and the 5 remain.
  seconds(0.5f);
  restart();
  EXPECT_EQ(gameData().watermelons(), 5);
}

TEST_F(CoinLayerTest, TheBalancesPlateGrowsWithTheNumberButClearsTheScoreBoard) {
  CoinLayer* bar = play().bar;
  // From one digit to ten: the plate's left edge must lie left of the number and still right of
  // the score board.
  for (const int count : {0, 250, 2'000'000'000}) {
    setWatermelons(count);
    bar->refreshCoin();
    const float left = findPicture("balance_plate")->worldBox().left();
    EXPECT_LT(left, findAll<Label>(bar).front()->worldBox().left()) << count;
    EXPECT_GT(left, findPicture("Scoreboard")->worldBox().right()) << count;
  }
}

TEST_F(CoinLayerTest, PopUpsSpellTheirValueAndLeaveNothingBehind) {
  CoinLayer* bar = play().bar;
  // The count before any effect is the measure for the end, when every pop-up must have removed
  // itself.
  const int pieces = bar->childCount();
  const Node* popUp = showScorePopUp(*bar, {0, -400}, 105, E_JiFen_Color::Red);
  EXPECT_EQ(popUp->color(), Color(229, 21, 0));
  // One child for each digit of 105, in reading order, so the last one shows 5.
  ASSERT_EQ(popUp->childCount(), 3);
  EXPECT_THAT(popUp->childAt(2)->content().picture, testing::EndsWith("/5.png"));
  EXPECT_EQ(popUp->childAt(2)->x(), popUp->width() / 2 + 3 * popUp->childAt(0)->width());

  bar->collisionStar({100, 100});
  bar->watermelon({100, 100}, 1);
  bar->shakeDirector();
  seconds(2);
  EXPECT_EQ(bar->childCount(), pieces);
}

TEST_F(CoinLayerTest, TheClockWarnsInItsLastTenSeconds) {
  // Without the clock option the label does not exist, and the bar returns null for it.
  EXPECT_FALSE(play().bar->getTimeLabel());
  CoinLayer* bar = play({.clock = true}).bar;
  const struct {
    int seconds;
    bool withSound;
    const char* text;
    std::vector<std::string> sounds;
  } cases[] = {{11, true, "0:11", {}},
               {10, true, "0:10", {"music/MBSorting/Revev_overtime_01.mp3"}},
               {3, true, "0:03", {"music/MBSorting/Revev_overtime_02.mp3"}},
               {0, false, "0:00", {}}};
  for (const auto& row : cases) {
    forgetLogs();
    bar->refreshTimeLab(row.seconds, row.withSound);
    EXPECT_EQ(bar->getTimeLabel()->text(), row.text);
    EXPECT_EQ(bar->getTimeLabel()->color(), row.seconds > 10 ? kWhite : Color(255, 0, 0));
    EXPECT_EQ(sounds(), row.sounds);
    // The red lasts for less than a second after a refresh, then the label is white again.
    seconds(1);
    EXPECT_EQ(bar->getTimeLabel()->color(), kWhite);
  }
}

TEST_F(CoinLayerTest, TheTimeBarFlashesOnlyWhileItIsRed) {
  CoinLayer* bar = play().bar;
  bar->createTimeBar("image/universal/time.png");
  const Node* fill = find<TimeBar>()->fill();
  const struct {
    float fraction, width;
    // A full bar is 180 wide, so 0.2 gives 36. A fraction of -1 is held at 0 instead of giving a
    // negative width. The full bar comes last, to show that leaving the red stops the flashing.
    int flashes;
  } cases[] = {{0.5f, 90, 0}, {0.2f, 36, 1}, {-1, 0, 1}, {1, 180, 0}};
  for (const auto& [fraction, width, flashes] : cases) {
    bar->refreshTimeBar(fraction);
    steps(2);
    EXPECT_FLOAT_EQ(fill->width(), width);
    EXPECT_EQ(fill->actionCount(), flashes);
  }
  EXPECT_EQ(fill->color(), Color(62, 205, 3));
}

TEST_F(CoinLayerTest, LivesAreLostAndComeBack) {
  CoinLayer* bar = play().bar;
  bar->addLifeDot();
  bar->refreshLifeDot(2);
  ASSERT_EQ(findPictures("Bloodbar_1").size(), 1u);
  EXPECT_EQ(findPicture("Bloodbar_1")->x(), -57);

  bar->addDuckDot();
  const auto movements = [this] {
    std::vector<int> indices;
    for (const Skeleton* head : findAll<Skeleton>(find<DuckHeads>()))
      indices.push_back(head->movementIndex());
    return indices;
  };
  bar->refreshDuckDot(1);
  bar->refreshDuckDot(3);
  // After the calls with 1 and 3 only the middle head has changed its movement.
  EXPECT_THAT(movements(), ElementsAre(0, 1, 0));
  bar->reviveDuck();
  seconds(0.7f);
  // Reviving also moves the first head, which had not been lost, while the third stays as it was.
  EXPECT_THAT(movements(), ElementsAre(2, 2, 0));
}

TEST_F(CoinLayerTest, HelpOpensByItselfOnTheFirstPlayAndLaterFromItsButton) {
  tagDataGameMode& record = listGame();
  record.helpCount = 1;
  // The tag <br> in a help text has to become a line break on display.
  record.help.en = "Tap.<br>Again.";
  StandInGame& first = play();
  // The picture for this help does not exist. Taking the report checks that it was the only
  // problem and clears it.
  EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("theme/help/StandIn_help_pic.png")));
  EXPECT_TRUE(findText("Tap.\nAgain."));
  EXPECT_FALSE(findText(TextId::TapHint));
  tap({5, 5});
  // The first tap closes the window, and the second must not get through to the game.
  tap({5, 5});
  seconds(0.5f);
  EXPECT_FALSE(find<Layout>());
  EXPECT_TRUE(findText(TextId::TapHint));
  EXPECT_EQ(first.touches, 0);

  // The first play has been used up, so help now waits for its button.
  play();
  EXPECT_FALSE(find<Layout>());
  tap(findPicture("universal_help"));
  tap(findText(TextId::Ok));
  seconds(0.5f);
  EXPECT_FALSE(find<Layout>());
  takeProblems();
}

TEST_F(CoinLayerTest, AGameWithoutARecordHasHelpWithoutWords) {
  play();
  tap(findPicture("universal_help"));
  seconds(0.5f);
  Layout* window = find<Layout>();
  // Stops here if no window came, because the next line uses the pointer.
  ASSERT_TRUE(window);
  EXPECT_EQ(window->part<Text>(1000)->text(), "");
  EXPECT_TRUE(findText(TextId::HelpTitle));
}

TEST_F(CoinLayerTest, TheChaseCardCountsDownToEachFriendInTurn) {
  const auto withBest = [](int best) { return gamesToText({{kKey, {.key = kKey, .bestScore = best}}}); };
  options.store = {{"FB_ME", "1|Me"},
                   {"FB_F_NUM", "2"},
                   {"FB_F_0", withBest(10) + "|2|Alexandra"},
                   {"FB_F_1", withBest(30) + "|3|"}};
  CoinLayer* bar = play().bar;
  bar->refreshScore(0);
  EXPECT_FALSE(findPicture("HIGHSCORE"));

  bar->refreshScore(1);
  // The friend's best is 10, so at a score of 4 the card shows 6. "Alexandra" is cut to eight
  // letters and two dots.
  bar->refreshScore(4);
  seconds(0.6f);
  EXPECT_TRUE(findText("Alexandr..") && findText("6"));
  EXPECT_EQ(findPicture("HIGHSCORE")->worldBox().right(), windowWidth());
  EXPECT_FLOAT_EQ(findPicture("face_touxiang")->box().width, 82);

  // A score of 12 passes the first friend, but until the card has changed it keeps the old 6.
  bar->refreshScore(12);
  bar->refreshScore(13);
  EXPECT_TRUE(findText("6"));
  seconds(0.6f);
  // 18 is 30 minus 12, the score that started the change. The 13 that came during it is not taken
  // up.
  EXPECT_TRUE(findText("friend11..") && findText("18"));
  EXPECT_EQ(findPictures("HIGHSCORE").size(), 1u);
}

}  // namespace
}  // namespace mv
