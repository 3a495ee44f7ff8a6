/*
 * Plays through every way of being given melons: the daily gift, the chests, rewarded videos and
 * mail. Most tests tap repeatedly or at awkward moments, or restart the program halfway, then
 * compare the balance, to show that a gift is paid once and is not lost. The balance shown on
 * screen can run ahead of the stored one while coins are still flying, so the two are checked
 * separately. Helpers that assert only return early themselves; the test calling them goes on.
 */
#include <climits>

#include "core/data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ScrollView.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/LayerMail.h"
#include "shell/gifts/LayerVideo.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/GameHomeScene.h"
#include "shell/home/HomeTags.h"
#include "tests/support/FakeServer.h"
#include "tests/support/PlayShellTest.h"
#include "tests/support/StepBudgets.h"

namespace mv {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kDay = 24 * 60 * 60;
// The number of the close button in a window, and also of the claim button on a mail's card.
constexpr int kClose = 200;
constexpr Vec2 kOnCover{5, 5};

// Each mail as short as the server may send one. The last pays more than the others, so that its claim shows.
std::string mailList(int count, int lastCoin) {
  std::string body = R"({"msg": [)";
  for (int id = 1; id <= count; ++id) {
    body += format(R"({"id":"%d","coin":"%d"},)", id, id == count ? lastCoin : 1);
  }
  // Turns the comma after the last mail into the closing bracket, so count must be at least 1. For
  // two mails and a last coin of 7, the list ends in {"id":"2","coin":"7"}]}.
  body.back() = ']';
  return body + "}";
}

class GiftsTest : public PlayShellTest {
 protected:
  static int balance() { return gameData().watermelons(); }

  void tapTwice(const Node* node) {
    ASSERT_TRUE(node);
    // The place is worked out before the first tap, which may remove the node; the second tap then
    // hits whatever is there by that time.
    const Vec2 place = node->worldBox().centre();
    tap(place);
    tap(place);
  }
  void tapAtHome(std::convertible_to<int> auto... tags) {
    tap(find<Layout>()->part(tags...));
    seconds(0.5f);
  }
  void dismissWindow() {
    seconds(0.5f);
    tap(kOnCover);
    seconds(0.5f);
  }
  void openChest() {
    ASSERT_TRUE(waitUntil([&] { return findText(TextId::OpenChest); }));
    tapTwice(findText(TextId::OpenChest));
    ASSERT_TRUE(waitUntil([&] { return !find<TreasureChestLayer>(); }));
  }
  // Down to the last mail, and a finger's push against the end.
  void scrollToTheEnd() {
    auto* list = find<ScrollView>(find<LayerMail>());
    ASSERT_TRUE(list);
    list->scrollTo({}, 2);
    seconds(2);
    drag(windowCentre(), windowCentre() + Vec2(0, 200), 0.3f);
    seconds(1);
  }
  Node* claimButtonBeside(Node* amount) {
    // Climbs from the amount's label to the nearest layout around it, which is the card of that
    // one mail.
    Node* card = amount;
    while (card && !dynamic_cast<Layout*>(card)) card = card->parent();
    return buttonOf(card, kClose);
  }
  void openMail(FakeServer& server) {
    dismissWindow();
    stage().showScene(GameHomeScene::createScene());
    // The first slot opens the daily gift when there is no mail, so the server's answer must have
    // arrived before the slot is tapped.
    server.settle();
    seconds(1.1f);
    tapAtHome(home_tag::kFirstSlot);
    ASSERT_TRUE(find<LayerMail>());
  }
  // The result screen offers the chest if a video is ready as it opens.
  void finishRun() {
    play().finish(0, GameOverLayer::GV_STATE::Fail);
    seconds(2.5f);
  }
  void watchVideo(TextId caption) {
    scriptedDevice().setVideoReady(true);
    // Without this, a showVideo left in the log by an earlier video would satisfy the check below.
    forgetLogs();
    tap(findText(caption));
    ASSERT_THAT(hostCalls(), Contains("showVideo"));
    finishVideo();
  }
};

TEST_F(GiftsTest, TheDailyGiftGrowsWithEachClaimAndPaysOnceHoweverItIsTapped) {
  launch();
  int total = 0;
  // Seven gifts rise by 50 and then start over. The ninth entry is only there for the promise made
  // on the eighth day.
  const int gifts[] = {100, 150, 200, 250, 300, 350, 400, 100, 150};
  for (int day = 0; day < 8; ++day) {
    seconds(0.5f);
    EXPECT_TRUE(findText(format("X%d", gifts[day])));
    EXPECT_TRUE(findText(format("Come back tomorrow for %d melons!", gifts[day + 1])));
    forgetLogs();
    tapTwice(findText(TextId::Claim));
    tap(kOnCover);
    tap(buttonOf(find<LayerLogin>(), kClose));
    seconds(1.2f);
    EXPECT_EQ(timesHeard("Coin.mp3"), 10);
    // The label already shows the new total while the stored balance is still the old one: on the
    // first day 100 against 0. The balance follows when the window closes.
    EXPECT_EQ(balance(), total);
    total += gifts[day];
    EXPECT_TRUE(findText(std::to_string(total)));
    seconds(0.6f);
    EXPECT_FALSE(find<LayerLogin>());
    EXPECT_EQ(balance(), total);
    // Five days away after the third gift do not reset the series; the next one is still 250.
    restart(day == 2 ? 5 * kDay : kDay);
  }
}

TEST_F(GiftsTest, ADismissedDailyGiftWaitsAndAClaimedOneSurvivesQuitting) {
  dismissWindow();
  EXPECT_FALSE(find<LayerLogin>());
  EXPECT_EQ(balance(), 0);

  tapAtHome(home_tag::kFirstSlot);
  tap(findText(TextId::Claim));
  // Quitting straight after the claim, before the window has closed, must still pay the 100.
  restart();
  EXPECT_EQ(balance(), 100);

  emptyScene().addChild(make<LayerLogin>());
  seconds(0.5f);
  EXPECT_TRUE(findText("X100") && findText("Come back tomorrow for 100 melons!"));
  tap(findText(TextId::Claim));
  seconds(0.5f);
  EXPECT_FALSE(find<LayerLogin>());
  EXPECT_EQ(balance(), 100);
}

TEST_F(GiftsTest, ThreeChestsADayEachOpenOnceAndOnlyAfterLanding) {
  const struct {
    int balance;
    int wait;
  } chests[] = {{50, 1800}, {150, 7200}, {350, 7200}};
  // Balances add up, so the three chests hold 50, 100 and 200. The wait, in seconds, passes before
  // the next chest is due: half an hour, then two hours.
  dismissWindow();
  for (const auto& chest : chests) {
    forgetLogs();
    tapAtHome(home_tag::kGiftGroup, home_tag::kGiftButton);
    // The chest is still falling, so this tap must do nothing. Half a second later it has landed,
    // but a tap beside it must not open it either.
    tap(windowCentre());
    EXPECT_FALSE(heard("Boxopen"));
    seconds(0.5f);
    tap(kOnCover);
    EXPECT_FALSE(heard("Boxopen"));
    // Two taps on the landed chest, one off its centre, must open it only once.
    tap(windowCentre() + Vec2(120, 90));
    tap(windowCentre());
    EXPECT_EQ(timesHeard("Boxopen"), 1);
    seconds(1.3f);
    EXPECT_TRUE(findText(std::to_string(chest.balance)));
    seconds(1.5f);
    EXPECT_FALSE(find<TreasureChestLayer>());
    EXPECT_NE(gameData().getTodayOnlineGift(), "");
    restart(chest.wait);
    steps(1);
    EXPECT_EQ(balance(), chest.balance);
  }
  EXPECT_EQ(gameData().getTodayOnlineGift(), "-1");
}

TEST_F(GiftsTest, TheResultScreenPaysItsFirstVideoByChestAndTheNextByWindow) {
  scriptedDevice().setVideoReady(true);
  finishRun();
  watchVideo(TextId::OpenChest);
  seconds(1);
  openChest();
  // The chest pays 80 and each video after it 30, which makes 80 + 30 + 30 = 140 below.
  EXPECT_EQ(balance(), 80);

  seconds(2.5f);
  watchVideo(TextId::WatchVideo);
  seconds(0.6f);
  watchVideo(TextId::WatchVideo);  // the window's own button, in the middle of the first shower
  seconds(2);
  // The second video is paid in the window that is already open, not in another one on top.
  EXPECT_EQ(findAll<LayerVideo>().size(), 1u);
  EXPECT_EQ(find<Layout>(find<LayerVideo>())->part(301)->content().text, "140");
  EXPECT_EQ(balance(), 140);
  dismissWindow();
  EXPECT_EQ(balance(), 140);
}

// The result screen's chest pays for a video already watched; the home's is a gift not yet taken.
TEST_F(GiftsTest, AChestForAWatchedVideoIsPaidEvenIfTheGameQuitsBeforeItOpens) {
  scriptedDevice().setVideoReady(true);
  finishRun();
  watchVideo(TextId::OpenChest);
  seconds(0.5f);
  ASSERT_TRUE(find<TreasureChestLayer>());
  restart();
  EXPECT_EQ(balance(), 80);

  dismissWindow();
  tapAtHome(home_tag::kGiftGroup, home_tag::kGiftButton);
  ASSERT_TRUE(find<TreasureChestLayer>());
  restart();
  EXPECT_EQ(balance(), 80);
  // An empty value means that the day's chest is still to be taken, so quitting cost the player
  // nothing.
  EXPECT_EQ(gameData().getTodayOnlineGift(), "");
}

TEST_F(GiftsTest, AWatchedVideoIsPaidOnceWheneverItsWindowCloses) {
  finishRun();
  // The waits spread the closing taps from before the coins start to fly until after they have
  // landed. Each round must add exactly 30, however much of the shower was seen.
  for (const float wait : {0.f, 0.2f, 1.f, 1.55f, 1.8f, 2.5f}) {
    const int before = balance();
    watchVideo(TextId::WatchVideo);
    seconds(wait);
    tap(kOnCover);
    tap(kOnCover);
    seconds(2);
    EXPECT_FALSE(find<LayerVideo>());
    EXPECT_EQ(balance(), before + 30) << "closed after " << wait << " s";
  }
}

TEST_F(GiftsTest, TheWatchButtonIsGreyAndIdleUntilAVideoIsReady) {
  int closings = 0;
  emptyScene().addChild(make<LayerVideo>([&] { ++closings; }, false));
  seconds(0.5f);
  tap(findPicture("dismonds_03hui.png"));
  EXPECT_THAT(hostCalls(), Not(Contains("showVideo")));
  scriptedDevice().setVideoReady(true);
  seconds(1);
  // The window notices by itself that a video has become ready. With its extension, this name does
  // not match the grey picture.
  EXPECT_TRUE(findPicture("dismonds_03.png"));
  tapTwice(buttonOf(find<LayerVideo>(), kClose));
  seconds(2);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(balance(), 0);
}

TEST_F(GiftsTest, EachMailPaysOnceAndOnlyItLeavesTheList) {
  launch();
  FakeServer server;
  server.addMail(1, 10, "First", "a");
  server.addMail(2, 200, "Second", "b");
  server.addMail(3, 0, "News", "one&nbsp;two<br>three");
  openMail(server);
  drag(windowCentre() - Vec2(100, 100), windowCentre() + Vec2(-100, 100), 1);
  seconds(1);
  // The first claim button found belongs to the second mail. The repeated tap must not claim the
  // mail that is left: that would make 210.
  tapTwice(findText(TextId::Claim));
  EXPECT_EQ(balance(), 200);
  EXPECT_TRUE(findText("First") && !findText("Second") && findText("one two\nthree"));

  restart();
  // The server still lists every mail, so the second stays away only because the program remembers
  // the claim across a restart.
  server.pointProgramHere();
  openMail(server);
  EXPECT_FALSE(findText("Second"));
  // A claim of 10 with room for only 3 must stop at INT_MAX instead of overflowing.
  setWatermelons(INT_MAX - 3);
  tapTwice(findText(TextId::Claim));
  EXPECT_TRUE(findText("News") && !findText("First") && !findText(TextId::Claim));
  restart();
  EXPECT_EQ(balance(), INT_MAX);
}

TEST_F(GiftsTest, AHundredThousandMailsOpenAtOnceAndTheLastIsReachedAndPaysOnce) {
  constexpr int kMails = 100'000;
  constexpr int kLastCoin = 7;
  launch();
  FakeServer server;
  // This answer is fixed and still contains the last mail after it has been claimed, so its
  // absence at the end shows that the claim was saved.
  server.answer(FakeServer::kMailPath, 200, mailList(kMails, kLastCoin));
  dismissWindow();
  stage().showScene(GameHomeScene::createScene());
  ASSERT_TRUE(waitUntil([] { return httpClient().pendingCount() == 0; }));
  seconds(1.1f);
  // Step times are read after each stage. Loading and opening the list may take one long step, but
  // scrolling and claiming must fit in a frame.
  EXPECT_LT(takeSlowestStep(), budget::kLongestStep);
  tapAtHome(home_tag::kFirstSlot);
  ASSERT_TRUE(find<LayerMail>());
  EXPECT_LT(takeSlowestStep(), budget::kLongestStep);

  scrollToTheEnd();
  EXPECT_LT(takeSlowestStep(), budget::kFrame);
  tap(claimButtonBeside(findText(format("X%d", kLastCoin))));
  EXPECT_LT(takeSlowestStep(), budget::kFrame);
  EXPECT_EQ(balance(), kLastCoin);
  EXPECT_FALSE(findText(format("X%d", kLastCoin)));
  // Sanitizers add memory of their own, so the limit means nothing in such a build.
  if (!budget::kSanitized) {
    EXPECT_LT(budget::peakMemoryKib(), budget::kMostMemoryKib);
  }

  restart();
  server.pointProgramHere();
  EXPECT_EQ(balance(), kLastCoin);
  openMail(server);
  scrollToTheEnd();
  // The end of the list is now an ordinary mail that pays 1.
  EXPECT_TRUE(findText("X1"));
  EXPECT_FALSE(findText(format("X%d", kLastCoin)));
}

}  // namespace
}  // namespace mv
