/*
 * Plays through the interface parts that games share: the exit dialog, sharing, pop and button
 * animations, label replacement and effects. Taps and the back key enter through the simulated
 * stage and phone, steps and seconds advance the animations, and the results are read from the
 * scene tree, the phone's calls and the sounds played. Screen texts serve to find the buttons.
 */
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/dialog/DialogueTipForAndroid.h"
#include "core/effects/EffectManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/BitmapText.h"
#include "tests/support/CoreTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SharedUiTest : public CoreTest {
 protected:
  // Fills the window, and counts the taps that reach it.
  void addScreenBehind() {
    scene().addChildAt(make<Widget>(windowSize()), windowCentre())->onClick([this] { ++tapsBehind; });
  }
  // Returns the dialog even when the key has just hidden it, and null when the scene has none.
  Node* pressBack() {
    phone.reportBackPressed();
    steps(1);
    return scene().child(DialogueTipForAndroid::kTag);
  }
  // Searches depth first and ignores visibility, so a label in a hidden dialog is found as well.
  static Node* findText(Node* node, std::string_view text) {
    if (node->content().text == text) return node;
    for (Node* child : node->children()) {
      if (Node* found = findText(child, text)) return found;
    }
    return nullptr;
  }
  // Returns void because ASSERT_TRUE leaves the function with a plain return.
  static void tapText(std::string_view text) {
    const Node* label = findText(&scene(), text);
    ASSERT_TRUE(label) << text;
    tap(label->worldPosition());
  }

  int tapsBehind = 0;
};

TEST_F(SharedUiTest, TheBackKeyOpensHidesAndShowsOneDialog) {
  addScreenBehind();
  const Node* dialog = pressBack();
  ASSERT_TRUE(dialog);
  // The open dialog must swallow this tap beside its buttons, or the screen behind would count it.
  tap({20, 20});
  EXPECT_EQ(tapsBehind, 0);
  EXPECT_FALSE(pressBack()->visible());
  // The dialog is hidden now, so a tap where its button lies has to go through to the screen
  // behind and must not quit.
  tapText("YES");
  EXPECT_EQ(tapsBehind, 1);
  // The same node comes back, so the key shows the hidden dialog again instead of stacking a
  // second one.
  EXPECT_EQ(pressBack(), dialog);

  tapText("MORE");
  EXPECT_THAT(phone.takeCalls(), ElementsAre("gotoMore"));
  tapText("NO");
  // "NO" takes the dialog out of the scene, unlike the back key. The next press therefore builds
  // one afresh.
  steps(2);
  EXPECT_FALSE(scene().child(DialogueTipForAndroid::kTag));
  EXPECT_FALSE(phone.hasQuit());
  pressBack();
  tapText("YES");
  EXPECT_TRUE(phone.hasQuit());
}

TEST_F(SharedUiTest, TheBackKeyDoesNothingWhileASceneMovesIn) {
  stage().showScene(make<Scene>(), Transition::MoveInFromLeft);
  // One step is not enough to finish the move, so the key arrives while the transition is still
  // running.
  steps(1);
  EXPECT_FALSE(pressBack());
}

TEST_F(SharedUiTest, ThePromotionSitsBetweenTitleAndButtonsAndOpensItsLink) {
  // Copies a shipped picture to the writable folder, so the promotion has a real image to load.
  files().write("promo.png", *files().read("android_kuang.png"));
  phone.reportAdsImage("promo.png", "https://games.test/new");
  const Node* frame = pressBack()->child(1001);
  ASSERT_TRUE(frame);
  seconds(0.5f);
  EXPECT_TRUE(frame->visible());
  EXPECT_FLOAT_EQ(findText(&scene(), "EXIT THE GAME?")->worldBox().bottom(), frame->worldBox().top());
  // The label's parent is the button, whose top edge lies 20 below the frame.
  EXPECT_FLOAT_EQ(findText(&scene(), "NO")->parent()->worldBox().top(), frame->worldBox().bottom() - 20);
  tap(windowCentre());
  EXPECT_THAT(phone.takeCalls(), ElementsAre("gotoLink https://games.test/new"));
}

TEST_F(SharedUiTest, SharingBlocksTheScreenUntilThePictureIsMade) {
  addScreenBehind();
  // An empty node stands for the picture, so the test depends on the timing of sharing and not on
  // any drawing.
  gameData().setSharePictureFactory([](const std::string&, const std::string&) { return make<Node>(); });
  gameData().share(&scene(), "2048", "1024", false);
  tap({20, 20});
  seconds(0.7f);
  EXPECT_EQ(tapsBehind, 0);
  // The screen behind plus two nodes that sharing adds. Both are gone at 0.8 s, and with them the
  // block on taps.
  EXPECT_EQ(scene().childCount(), 3);
  EXPECT_THAT(phone.takeCalls(), IsEmpty());
  seconds(0.1f);
  EXPECT_EQ(scene().childCount(), 1);

  // The key "All" selects the sentence without a game's name, in either language.
  BridgeAd::share("All", "7", true);
  gameData().setLanguage("cn");
  BridgeAd::share("2048", "7", false);
  BridgeAd::share("All", "7", true);
  EXPECT_THAT(phone.takeCalls(),
              ElementsAre("share I got 1024 points in Marble Vane 5 : 2048, come and beat me!",
                          "share I got 7 points in Marble Vane 5, come and beat me!",
                          "share 我在云石5-2048中获得了7分，快来挑战我吧！",
                          "share 我在云石5中获得了7分，快来挑战我吧！"));
}

TEST_F(SharedUiTest, WindowsPopAndButtonsSwell) {
  Node* node = scene().addChild(make<Node>());
  node->setOpacity(0);
  node->run(GameDataManager::createPopIn());
  seconds(0.4f);
  EXPECT_EQ(node->opacity(), 255);
  EXPECT_EQ(node->scaleX(), 1);

  GameDataManager::showButtonClickAction(node, TouchPhase::Began, true, 2);
  seconds(0.1f);
  // A press at a base scale of 2 swells by 0.1 to 2.1. Moving the finger puts the base scale back
  // at once, without a step in between.
  EXPECT_FLOAT_EQ(node->scaleX(), 2.1f);
  GameDataManager::showButtonClickAction(node, TouchPhase::Moved, true, 2);
  EXPECT_EQ(node->scaleX(), 2);

  // The callback runs at the end of the animation and takes the node out, which leaves the scene
  // empty.
  node->run(GameDataManager::createPopOut([node] { node->removeFromParent(); }));
  seconds(0.3f);
  EXPECT_EQ(scene().childCount(), 0);
  EXPECT_THAT(audio().takePlayed(), ElementsAre("music/Popup.mp3", "music/Button.mp3", "music/Popdown.mp3"));
}

TEST_F(SharedUiTest, ALabelTakesThePlaceOfABitmapText) {
  BitmapText* placeholder = scene().addChild(make<BitmapText>(), 0, 301);
  placeholder->setPosition({40, 50});
  // The label takes over the placeholder's parent and position and gets the new tag 666. Where no
  // child has the old tag, as with 302 below, the result is null.
  const Label* label = gameData().BMFontToLabel(&scene(), 301, TextId::Play, 32, 666);
  EXPECT_EQ(scene().child(666), label);
  EXPECT_EQ(label->text(), "Play");
  EXPECT_EQ(label->position(), Vec2(40, 50));
  EXPECT_FALSE(gameData().BMFontToLabel(&scene(), 302, TextId::Play, 32));
}

TEST_F(SharedUiTest, EffectsRemoveThemselvesWhileTheSunHeroAndCoinStay) {
  // Each of these has to leave the scene by itself within the time below. createPlayer(false)
  // belongs here, while the hero made with true stays and keeps playing.
  for (Node* effect :
       {effects().hitEffect(), effects().eatCoinEffect(), effects().reviveArm(2),
        effects().npcHeadDeath(kBlack), effects().headDeath(), effects().createPlayer(false)}) {
    scene().addChild(effect);
  }
  Node* sun = scene().addChild(effects().createSun());
  Skeleton* hero = scene().addChild(effects().createPlayer(true));
  Sprite* coin = scene().addChild(effects().createCoin());
  seconds(20.17f);
  EXPECT_THAT(scene().children(), ElementsAre(sun, hero, coin));
  EXPECT_TRUE(hero->isPlaying());
  // The frames are 90 wide, so x = 270 is the fourth one. The coin is therefore still turning
  // through its sheet after 20 seconds.
  EXPECT_EQ(coin->textureRect(), Rect(270, 0, 90, 90));
}

TEST_F(SharedUiTest, EffectsFollowTheTheme) {
  EXPECT_THAT(effects().createSun()->content().picture, testing::HasSubstr("taiyang"));
  gameData().chooseTheme("night");
  EXPECT_THAT(effects().createSun()->content().picture, testing::HasSubstr("yueliang"));
  EXPECT_EQ(effects().headDeath()->color(), currentTheme().headDeathColor);
}

TEST_F(SharedUiTest, TheLargeHeroIsAnnouncedOnceUnlessItsLoadIsStopped) {
  const EventLog* log = scene().addChild(make<EventLog>(std::vector<const char*>{events::kHeroLoaded}));
  gameData().loadRoleAni();
  // Stops the load after 5 steps, before it has been announced. The 40 steps that follow would be
  // enough for the event to arrive.
  steps(5);
  gameData().stopLoadRoleAni();
  steps(40);
  EXPECT_THAT(log->heard, IsEmpty());

  gameData().loadRoleAni();
  steps(5);
  // Asking again during a running load must not lead to a second announcement.
  gameData().loadRoleAni();
  steps(40);
  EXPECT_THAT(log->heard, ElementsAre(events::kHeroLoaded));
  EXPECT_GT(make<Skeleton>("zhujue_daiji_da")->movementCount(), 0);
}

}  // namespace
}  // namespace mv
