/*
 * Covers the ways a run can end: the banner that calls back after a delay, and the offer to
 * continue by paying or by watching a video. lose() hands the game two callbacks, each of which
 * adds a word to outcomes, so one list shows which decision was taken, in what order, and that
 * none was taken twice. Much depends on timing, and the waits are set close to either side of the
 * moment under test.
 */
#include "core/data/GameDataManager.h"
#include "engine/layout/Layout.h"
#include "shell/common/LayerMsg.h"
#include "shell/play/ResurrectionLayer.h"
#include "tests/support/PlayShellTest.h"

namespace mv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RunEndingTest : public PlayShellTest {
 protected:
  enum Tag { kGiveUp = 184, kPay = 200, kVideo = 201 };

  // kContinueFrom is the lowest score that gets the offer, so one point less ends the run at once.
  // The half second lets the offer appear before a button is pressed.
  void lose(StandInGame& game, bool qualifies = true) {
    game.setScore(StandInGame::kContinueFrom - (qualifies ? 0 : 1));
    game.continueOrFinish([this] { outcomes.push_back("continued"); },
                          [this] { outcomes.push_back("over"); });
    seconds(0.5f);
  }
  void press(Tag tag) { tap(buttonOf(find<ResurrectionLayer>(), tag)); }

  std::vector<std::string> outcomes;
};

TEST_F(RunEndingTest, TheBannerBlocksTheGameAndCallsBackAfterItsDelay) {
  StandInGame& game = play();
  game.showBanner(TextId::TimeUp, E_SoundType::Error, 200, [this] { outcomes.push_back("done"); });
  EXPECT_THAT(sounds(), ElementsAre("music/Card_error.mp3"));
  EXPECT_TRUE(findText(TextId::TimeUp));
  tap(windowCentre());
  EXPECT_EQ(game.touches, 0);

  // The delay runs from the end of the banner's animation: the callback must not have come 0.25
  // seconds later, but must have after 0.35.
  ASSERT_TRUE(waitUntil([this] { return !find<Layout>()->playing(); }, 1.5f));
  seconds(0.25f);
  EXPECT_THAT(outcomes, IsEmpty());
  seconds(0.1f);
  EXPECT_THAT(outcomes, ElementsAre("done"));
  EXPECT_FALSE(find<LayerFinished>());

  forgetLogs();
  // The layer also works when added directly, with a delay of 0 and without showBanner().
  game.addChild(make<LayerFinished>(
      TextId::Finished, 0, [this] { outcomes.push_back("again"); }, E_SoundType::Victory));
  EXPECT_THAT(sounds(), ElementsAre("music/VictoryVoice.mp3"));
  ASSERT_TRUE(waitUntil([this] { return !find<LayerFinished>(); }, 2));
  EXPECT_THAT(outcomes, ElementsAre("done", "again"));
}

TEST_F(RunEndingTest, PayingContinuesOnceARunAndTheFirstDecisionIsFinal) {
  setWatermelons(40);
  StandInGame& game = play();
  lose(game, false);
  lose(game);
  // Continuing costs 20, so 40 becomes 20. The presses follow one another while the layer still
  // stands, and whatever comes after the first payment is ignored.
  press(kPay);
  press(kPay);
  press(kGiveUp);
  finishVideo(false);
  seconds(0.5f);
  EXPECT_THAT(outcomes, ElementsAre("over", "continued"));
  EXPECT_EQ(gameData().watermelons(), 20);
  EXPECT_THAT(hostCalls(), ElementsAre("GASend Marblevane5 CoinRevive"));
  EXPECT_EQ(timesHeard("Relive"), 1);

  // This score qualifies too, but the run has used its one continuation and is over without an
  // offer.
  lose(game);
  EXPECT_THAT(outcomes, ElementsAre("over", "continued", "over"));
}

TEST_F(RunEndingTest, TooFewWatermelonsLeaveTheCountdownRunningToItsEnd) {
  // One short of the price, so paying brings a message, takes nothing and does not stop the
  // countdown.
  setWatermelons(19);
  lose(play());
  press(kVideo);  // none is ready
  press(kPay);
  EXPECT_TRUE(find<LayerMsg>());
  seconds(4.3f);
  EXPECT_TRUE(findText("0"));
  EXPECT_THAT(outcomes, IsEmpty());
  // The count may already read 0 while the decision is still open, and it falls only within this
  // last stretch.
  seconds(0.15f);
  EXPECT_THAT(outcomes, ElementsAre("over"));
  EXPECT_FALSE(find<ResurrectionLayer>());
  EXPECT_EQ(gameData().watermelons(), 19);
}

TEST_F(RunEndingTest, TheCoverGivesUpOnlyAfterTheFirstSecond) {
  StandInGame& game = play();
  game.setPosition({20, 20});  // in mid-shake: the cover still reaches the corner
  lose(game);
  // About half a second after the offer appeared, this tap is still ignored. The next one comes
  // after more than a second and counts.
  tap({5, 5});
  seconds(0.6f);
  EXPECT_THAT(outcomes, IsEmpty());
  tap({5, 5});
  seconds(0.4f);
  EXPECT_THAT(outcomes, ElementsAre("over"));
}

TEST_F(RunEndingTest, APaymentInTheLastMomentStillContinues) {
  setWatermelons(20);
  lose(play());
  seconds(4.35f);
  press(kPay);
  // Runs past the point where the countdown would have ended, so a late "over" would show up in
  // the list.
  seconds(1);
  EXPECT_THAT(outcomes, ElementsAre("continued"));
  EXPECT_EQ(gameData().watermelons(), 0);
}

TEST_F(RunEndingTest, AVideoHoldsTheCountdownAndContinuesOnlyIfWatched) {
  lose(play());
  EXPECT_TRUE(findPicture("jiesuo_02hui.png"));
  // The video becomes ready while the offer is open, and the button has to change its picture by
  // itself.
  scriptedDevice().setVideoReady(true);
  seconds(1);
  EXPECT_TRUE(findPicture("jiesuo_02.png"));

  press(kVideo);
  // Thirty seconds would use up the whole countdown if the video did not hold it. After an
  // unwatched video it goes on from 3.
  seconds(30);
  EXPECT_TRUE(findText("3"));
  finishVideo(false);
  seconds(1);
  EXPECT_TRUE(findText("2"));

  press(kVideo);
  finishVideo();
  seconds(0.5f);
  EXPECT_THAT(outcomes, ElementsAre("continued"));
  EXPECT_THAT(hostCalls(), Contains("GASend Marblevane5 VideoRevive"));
}

}  // namespace
}  // namespace mv
