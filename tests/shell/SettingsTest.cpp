#include "core/audio/MusicManager.h"
#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "core/social/FBManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "shell/home/GameHomeScene.h"
#include "shell/settings/LayerLoading.h"
#include "shell/settings/LayerProfile.h"
#include "shell/settings/LayerSetting.h"
#include "tests/support/AppTest.h"
#include "tests/support/FakeServer.h"

namespace mv {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SettingsTest : public AppTest {
 protected:
  SettingsTest() { launch(); }

  void open(float wait = 1.5f) {
    stage().showScene(LayerSetting::createScene());
    seconds(wait);
  }
  Node* caption(TextId id) { return findText(gameData().getLocaleText(id)); }
  void askToLogOut() {
    tap(caption(TextId::LogOut));
    seconds(0.5f);
    tap(caption(TextId::Ok));
  }
};

TEST_F(SettingsTest, ButtonsActOnlyBetweenOpeningAndClosing) {
  open(1);
  forgetLogs();
  tap(caption(TextId::Records));
  EXPECT_FALSE(find<LayerProfile>());
  EXPECT_FALSE(heard("Button"));
  seconds(0.5f);
  tap(findPicture("close"));
  tap(caption(TextId::Records));
  EXPECT_FALSE(find<LayerProfile>());
  EXPECT_TRUE(waitFor<GameHomeScene>(1));
}

TEST_F(SettingsTest, TheSwitchesAndTheLanguageSurviveARestart) {
  open();
  tap(findPictures("zanting_06").front());
  EXPECT_TRUE(caption(TextId::Off));
  tap(caption(TextId::Language));
  EXPECT_EQ(findAll<LayerSetting>().size(), 1);
  EXPECT_TRUE(gameData().isChinese());
  EXPECT_TRUE(caption(TextId::SettingsTitle));

  restart();
  open();
  EXPECT_TRUE(gameData().isChinese());
  EXPECT_FALSE(mv::sounds().isMusicOn());
  EXPECT_TRUE(mv::sounds().isSoundOn());
  tap(findPicture("zanting_07"));
  EXPECT_TRUE(mv::sounds().isMusicOn());
}

TEST_F(SettingsTest, TheRecordsListGamesWithBothAScoreAndAPlay) {
  gameData().loadSavedData("0---a*0*3*0#b*512*0*0#c*35*4*0#d*7*9*0", false);
  std::vector<tagDataGameMode> games;
  for (const char* key : {"a", "b", "d", "c", "e"}) games.push_back({.key = key, .name = {"", key}});
  games[2].scoreScale = 1.5f;
  auto* records = emptyScene().addChild(make<LayerProfile>(games));
  std::vector<std::string> texts;
  for (const Text* text : findAll<Text>(records)) texts.push_back(text->text());
  EXPECT_THAT(texts, testing::ElementsAre("d", "10.5", "9", "c", "35", "4"));
}

// Drawn over the settings, the window still lets its table scroll to the last game.
TEST_F(SettingsTest, TheRecordsScrollToTheLastGame) {
  gameData().loadSavedData(
      "0---100Balls*1*1*0#2048*2*1*0#AircraftWars*3*1*0#Balance*4*1*0#BasketBall*5*1*0#BowLing*6*1*0#"
      "BreakLiner*7*1*0#Calculate*8*1*0#Car*9*1*0#CellConnect*10*1*0#Charles*11*1*0#CircleSpinner*12*1*0",
      false);
  open();
  tap(caption(TextId::Records));
  seconds(0.5f);
  auto* table = find<TableView>(find<LayerProfile>());
  ASSERT_TRUE(table);
  const auto lastInView = [&] {
    TableCell* last = table->cell(11);
    return last && last->worldBox().bottom() >= table->worldBox().bottom() - 0.5f;
  };
  ASSERT_FALSE(lastInView());
  for (int flicks = 0; flicks < 10 && !lastInView(); ++flicks) {
    drag(table->worldBox().centre() - Vec2(0, 150), table->worldBox().centre() + Vec2(0, 150));
    seconds(1.5f);
  }
  EXPECT_TRUE(lastInView());
}

TEST_F(SettingsTest, TheRecordsShieldTheSettingsUntilClosed) {
  open();
  const Vec2 language = caption(TextId::Language)->worldPosition();
  tap(caption(TextId::Records));
  tap(findPicture("close"));
  tap(language);
  EXPECT_FALSE(gameData().isChinese());
  tap(caption(TextId::Close));
  EXPECT_FALSE(find<LayerProfile>());
  tap(language);
  EXPECT_TRUE(gameData().isChinese());
}

class LogoutTest : public SettingsTest {
 protected:
  LogoutTest() {
    open();
    server.setProfile("1234567", "Ada");
    server.setRecord("1234567", "70*0*0*0*0*0*0*1*0*0*0*0*0---Stack*0*0*0");
    social().onFacebookLoginOk("token");
    server.settle();
  }

  void confirmLogout() {
    askToLogOut();
    ASSERT_TRUE(waitFor<LayerLoading>(1));
  }

  void expectStillLoggedIn() {
    EXPECT_FALSE(find<LayerLoading>());
    EXPECT_TRUE(social().isLoggedIn());
    EXPECT_TRUE(caption(TextId::LogOut));
    EXPECT_EQ(gameData().watermelons(), 70);
  }

  FakeServer server;
};

TEST_F(LogoutTest, ProgressIsWipedOnceTheServerHasIt) {
  confirmLogout();
  server.settle();
  EXPECT_THAT(server.uploads(), Contains(HasSubstr("70")));
  EXPECT_FALSE(social().isLoggedIn());
  EXPECT_EQ(gameData().watermelons(), 0);
  EXPECT_TRUE(caption(TextId::LogIn));
  EXPECT_THAT(hostCalls(), Contains("removeLoading"));
}

TEST_F(LogoutTest, ARefusedUploadWipesNothing) {
  server.answer(FakeServer::kSavePath, 200, "full");
  confirmLogout();
  server.settle();
  expectStillLoggedIn();
}

TEST_F(LogoutTest, TheWaitEndsByItselfAndALateAnswerWipesNothing) {
  server.answer(FakeServer::kSavePath, 500);
  confirmLogout();
  server.settle();
  seconds(5);
  EXPECT_TRUE(find<LayerLoading>());
  seconds(5.1f);
  eventHub().dispatchQMEvent(events::kSaveOk);
  steps(2);
  expectStillLoggedIn();
}

// Until the server's copy has come the progress here is still the device's own, so there is nothing to
// upload first: the logout ends the login at once, and nothing of that login lands afterwards. The login
// goes on behind the settings, as it does once its window is closed, and the caption follows it.
TEST_F(SettingsTest, ALogoutWhileTheServersCopyIsOnItsWayEndsTheLogin) {
  FakeServer server;
  const std::string recordPath = FakeServer::recordPath("1234567");
  server.setProfile("1234567", "Ada");
  server.setRecord("1234567", "777*0*0*0*0*0*0*0*0*0*0*0*0---Stack*0*0*0");
  server.hold(recordPath);
  gameData().addWatermelons(70);
  open();
  EXPECT_TRUE(caption(TextId::LogIn));
  social().onFacebookLoginOk("token");
  server.stepUntilAsked(recordPath);
  steps(1);
  EXPECT_TRUE(caption(TextId::LogOut));
  askToLogOut();
  EXPECT_TRUE(waitUntil([] { return !social().isLoggedIn(); }, 1));
  EXPECT_TRUE(caption(TextId::LogIn));
  seconds(8);
  server.release(recordPath);
  server.settle();

  EXPECT_FALSE(social().isLoggedIn() || store().find("FB_ME"));
  EXPECT_EQ(gameData().watermelons(), 70);
  EXPECT_THAT(store().text("MyData"), testing::StartsWith("70*"));
  EXPECT_THAT(server.paths(), testing::Not(Contains(FakeServer::kFriendsPath)));
  EXPECT_THAT(server.uploads(), testing::IsEmpty());
  EXPECT_FALSE(find<LayerLoading>());

  social().onFacebookLoginOk("token");
  server.settle();
  EXPECT_EQ(store().text("FB_ME"), "1234567|Ada");
  EXPECT_EQ(gameData().watermelons(), 777);
  EXPECT_TRUE(caption(TextId::LogOut));
}

}  // namespace
}  // namespace mv
