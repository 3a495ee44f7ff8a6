/*
 * Drives the home screen with simulated taps, drags and clock time and checks what a player would
 * see and hear. Tests enter through launch() or open(), and revisit() swaps in a new scene while
 * the saved data stays. Nodes are therefore looked up again after a change of scene, as pointers
 * into the old one no longer apply. State that must outlive the app, such as gifts, balances and
 * hints, is checked across restart(), whose argument is the number of seconds that pass.
 */
#include <set>

#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/common/LayerMsg.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/FingerHint.h"
#include "shell/home/GameHomeScene.h"
#include "shell/home/HomeHero.h"
#include "shell/home/HomeTags.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/settings/LayerSetting.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/themes/ThemeMain.h"
#include "tests/support/AppTest.h"
#include "tests/support/FakeServer.h"

namespace mv {
namespace {

using namespace home_tag;
using testing::HasSubstr;

class HomeTest : public AppTest {
 protected:
  // The second visit of the day, which no window covers.
  void open() {
    // The first visit after a launch opens LayerLogin, which would swallow the taps of the other
    // tests.
    launch();
    revisit();
  }
  // The logs are cleared last, so heard() covers only what happens after the scene has been
  // entered.
  void revisit() {
    emptyScene();
    stage().showScene(GameHomeScene::createScene());
    steps(1);
    forgetLogs();
  }

  // These helpers dereference what they find, so a Layout and the asked part must exist.
  Layout& layout() { return *find<Layout>(); }
  Button* button(int tag) { return layout().part<Button>(tag); }
  bool shows(int tag) { return layout().part(tag)->visible(); }
  void tapHero() { tap(find<HomeHero>()->worldPosition() + Vec2(0, 130)); }
  // One skeleton under the hero has to be visible, because the iterator is dereferenced directly.
  Skeleton* shownHero() {
    const auto all = findAll<Skeleton>(find<HomeHero>());
    return *std::ranges::find_if(all, &Node::visible);
  }
};

TEST_F(HomeTest, PlayLeadsToTheSelectionOnEveryScreenTypeInBothLanguages) {
  for (const Size screen : {Size{640, 960}, Size{640, 1136}, Size{768, 1024}}) {
    for (const char* language : {"en", "cn"}) {
      // Set ahead of open(), which launches the app anew for each of the six combinations.
      options.screen = screen;
      options.language = language;
      open();
      // Comparing two truth values checks both directions: the picture must appear in Chinese and
      // must be absent in English.
      EXPECT_EQ(findPicture("17_cn") != nullptr, gameData().isChinese());
      tap(findText(gameData().getLocaleText(TextId::Play)));
      seconds(1);
      EXPECT_TRUE(find<SelectGameLayer>());
      EXPECT_FALSE(heard("BG_Christmas")) << "the menu tune goes on";
    }
  }
}

TEST_F(HomeTest, TheOtherButtonsOpenTheirScreens) {
  // Every press begins with its own open(), since the one before left another screen or window in
  // front.
  const auto press = [this](int tag) {
    open();
    tap(button(tag));
  };
  press(kThemes);
  EXPECT_TRUE(find<ThemeMain>());
  press(kSettings);
  EXPECT_TRUE(find<LayerSetting>());
  press(kVip);
  EXPECT_TRUE(find<LayerMsg>());
  press(kFriends);
  EXPECT_TRUE(find<FBLoginLayer>());
}

TEST_F(HomeTest, OnlyASwipeOfMoreThanTenToTheLeftLeaves) {
  open();
  const Vec2 sky{320, 900};
  // The limit itself does not count: 200 to the right and exactly 10 to the left stay, 10.5 to the
  // left leaves. The assertion at the top of each pass judges the drag before it, and the last
  // drag is judged after the loop.
  for (const float distance : {200.f, -10.f, -10.5f}) {
    ASSERT_TRUE(find<GameHomeScene>());
    drag(sky, sky + Vec2(distance, 0));
    seconds(1);
  }
  EXPECT_TRUE(find<SelectGameLayer>());
}

TEST_F(HomeTest, SevenTapsPlayEveryActWithItsSound) {
  open();
  tapHero();
  EXPECT_FALSE(heard("Act")) << "the large hero is still loading";
  seconds(0.5f);

  // Seven taps fill the set 1 to 7 only if no act repeats. The second cycle shows that the full
  // set comes round again.
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::set<int> acts;
    for (int i = 0; i < 7; ++i) {
      forgetLogs();
      tapHero();
      const int act = shownHero()->movementIndex();
      acts.insert(act);
      // Movements count from 0, with 0 as the resting one, so act 1 is expected with the sound
      // "Act02" and act 7 with "Act08".
      EXPECT_TRUE(heard(format("Act%02d", act + 1)));
      // The next tap must meet a resting hero, otherwise the index read after it could still
      // belong to this act.
      EXPECT_TRUE(waitUntil([this] { return shownHero()->movementIndex() == 0; }, 2));
    }
    EXPECT_EQ(acts, (std::set{1, 2, 3, 4, 5, 6, 7}));
  }
}

TEST_F(HomeTest, OnlyTapsWhileTheFingerMovesUseUpItsHints) {
  options.store = {{"KICK_FINGER", "2"}};
  open();
  // This pointer is good only until revisit() below, which is why the last check searches again.
  FingerHint* finger = find<FingerHint>();
  // After five seconds the finger is not yet moving, so this tap must leave the stored count at 2.
  seconds(5);
  tapHero();
  EXPECT_EQ(store().integer("KICK_FINGER"), 2);

  for (const int left : {1, 0}) {
    ASSERT_TRUE(waitUntil([&] { return finger->visible() && finger->isPlaying(); }, 6.1f));
    tapHero();
    EXPECT_EQ(store().integer("KICK_FINGER"), left);
  }
  // Longer than two of the waits above (12.2 seconds), so a finger that still had hints would have
  // had time to show up.
  seconds(13);
  EXPECT_FALSE(finger->visible());
  revisit();
  // With a stored count of 0 a new scene does not even create the finger.
  EXPECT_FALSE(find<FingerHint>());
}

TEST_F(HomeTest, TheDailyGiftOpensOnceADayAndItsButtonStaysUntilItIsClaimed) {
  launch();
  EXPECT_TRUE(find<LayerLogin>());
  // One minute later it is still the same day: the window stays away, but the unclaimed gift keeps
  // its button.
  restart(60);
  EXPECT_FALSE(find<LayerLogin>());

  tap(button(kFirstSlot));
  seconds(0.5f);
  tap(findText(gameData().getLocaleText(TextId::Claim)));
  // Claiming has to close the window and also hide the button, and both may take a moment.
  ASSERT_TRUE(waitUntil([this] { return !find<LayerLogin>() && !shows(kFirstSlot); }));
  EXPECT_FALSE(shows(kSecondSlot));

  restart(24 * 3600);
  EXPECT_TRUE(find<LayerLogin>());
  EXPECT_TRUE(shows(kFirstSlot));
}

TEST_F(HomeTest, ThreeOnlineGiftsGrowAndComeFurtherApart) {
  open();
  const auto tapGift = [this] { tap(layout().part(kGiftGroup, kGiftButton)); };
  // Returns what one gift paid as the difference of two balances, so the amounts of earlier gifts
  // do not matter. The centre is tapped until the chest layer has gone, and the new balance must
  // also be on display.
  const auto takeGift = [&] {
    const int before = gameData().watermelons();
    tapGift();
    EXPECT_TRUE(playUntil([this] { return !find<TreasureChestLayer>(); }, [this] { tap(windowCentre()); }));
    EXPECT_TRUE(findText(std::to_string(gameData().watermelons())));
    return gameData().watermelons() - before;
  };

  // The wait starts when the gift is paid, as the chest opens.
  const auto countdown = [this] { return layout().part<Text>(kCountdown)->text(); };
  EXPECT_EQ(takeGift(), 50);
  // The pattern leaves up to ten seconds for the chest to open and close after the wait of 30
  // minutes has begun.
  EXPECT_THAT(countdown(), testing::MatchesRegex("00:29:5[0-9]"));
  tapGift();
  EXPECT_FALSE(find<TreasureChestLayer>());
  // One second more than the 1800 of the first wait. The second wait is two hours, so 7201 is used
  // below.
  restart(1801);
  EXPECT_EQ(takeGift(), 100);
  EXPECT_THAT(countdown(), testing::MatchesRegex("01:59:5[0-9]"));
  restart(7201);
  EXPECT_EQ(takeGift(), 200);
  // After the third gift nothing is left to wait for, so the whole group and its countdown
  // disappear.
  for (const int tag : {kGiftGroup, kGiftReadyMark, kGiftReadyText, kCountdownMark, kCountdown}) {
    EXPECT_FALSE(shows(tag)) << tag;
  }
}

TEST_F(HomeTest, MailTakesTheFirstSlotAndItsRedPointPassesToTheThemes) {
  open();
  // The parent tells whose mark it is, as the same picture can sit on the mail button.
  const auto themesMarked = [this] {
    return findPicture("zhujiemian_27") && findPicture("zhujiemian_27")->parent() == button(kThemes);
  };
  // Without mail the daily gift, still unclaimed after open(), holds the first slot.
  EXPECT_THAT(button(kFirstSlot)->picture(), HasSubstr("rili"));
  EXPECT_FALSE(shows(kSecondSlot) || findPicture("zhujiemian_27"));

  FakeServer server;
  server.addMail(1, 10, "Hello", "A present");
  revisit();
  server.settle();
  seconds(1);
  EXPECT_THAT(button(kFirstSlot)->picture(), HasSubstr("youjian"));
  EXPECT_TRUE(shows(kSecondSlot) && button(kFirstSlot)->child(123));
  EXPECT_FALSE(themesMarked());

  tap(button(kFirstSlot));
  // The mark goes as soon as the button is tapped, but the themes receive theirs only on the next
  // visit.
  EXPECT_FALSE(button(kFirstSlot)->child(123));
  revisit();
  EXPECT_TRUE(themesMarked());
  tap(button(kThemes));
  revisit();
  EXPECT_FALSE(findPicture("zhujiemian_27"));
  server.settle();
}

TEST_F(HomeTest, TheLoginRewardIsOfferedUntilTakenAndPaidOnce) {
  open();
  const auto logIn = [this] {
    eventHub().dispatchQMEvent(events::kLoginOk);
    seconds(0.5f);
  };
  logIn();
  // A tap in the corner dismisses the offer without paying, and the next login makes it again.
  tap({20, 20});
  seconds(0.5f);
  EXPECT_EQ(gameData().watermelons(), 0);

  // Two logins in a row stack two boxes. Accepting both must still pay 50 once, not 100.
  logIn();
  logIn();
  ASSERT_EQ(findAll<LayerMsg>().size(), 2u);
  for (int box = 0; box < 2; ++box) {
    tap(findText(gameData().getLocaleText(TextId::Ok)));
    seconds(0.5f);
  }
  EXPECT_TRUE(findText("50"));
  // The payment is remembered across the restart, so a further login offers nothing.
  restart();
  logIn();
  EXPECT_FALSE(find<LayerMsg>());
  EXPECT_EQ(gameData().watermelons(), 50);
}

TEST_F(HomeTest, ThePortraitKeepsItsFrameThroughRepeatedLogins) {
  open();
  Node* portrait = layout().part(kFriends, kPortrait);
  // Measured before the first login. Fitting the loaded picture must give this width each time,
  // and a scale that built up would show at the second login.
  const float frame = portrait->box().width;
  FakeServer server;
  server.setProfile("1234567", "Ada");
  for (int login = 0; login < 2; ++login) {
    social().onFacebookLoginOk("token");
    server.settle();
    EXPECT_THAT(portrait->content().picture, HasSubstr("1234567"));
    EXPECT_FLOAT_EQ(portrait->box().width, frame);
  }
}

}  // namespace
}  // namespace mv
