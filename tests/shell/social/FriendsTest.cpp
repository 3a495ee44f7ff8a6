#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "shell/common/LayerMsg.h"
#include "shell/home/HomeTags.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/social/RankingPanel.h"
#include "tests/support/FakeServer.h"
#include "tests/support/PlayShellTest.h"

namespace mv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

class FriendsTest : public PlayShellTest {
 protected:
  enum Tag { kLogIn = 200, kCloseLogin = 201, kCloseRanking = 400 };

  FriendsTest() {
    launch();
    server.emplace();
    server->setProfile("1000001", "Ada");
    seconds(0.5f);
    tap({5, 5});  // beside the daily gift
    seconds(0.5f);
  }

  void press(Node* button, float wait = 0.5f) {
    tap(button);
    seconds(wait);
  }
  void pressAtHome(int tag) { press(find<Layout>()->part(tag)); }
  void handOverToken(const std::string& token) {
    scriptedDevice().reportFacebookToken(token);
    steps(1);
    server->settle();
    seconds(0.6f);
  }
  // In the open window, and then takes the reward for the first login.
  void logIn() {
    press(buttonOf(find<FBLoginLayer>(), kLogIn));
    handOverToken("token");
    ASSERT_FALSE(find<FBLoginLayer>());
    press(findText(TextId::Ok));
  }

  static std::vector<std::string> textsOf(Node* root) {
    std::vector<std::string> texts;
    for (Node* node : subtreeOf(root)) {
      if (!node->content().text.empty()) texts.push_back(node->content().text);
    }
    return texts;
  }
  std::vector<std::string> row(int index) { return textsOf(find<TableView>()->cell(index)); }
  std::vector<std::string> ownStrip() {
    std::vector<std::string> texts;
    for (Node* part : find<TableView>()->parent()->children()) texts.push_back(part->content().text);
    return texts;
  }
  Node* portrait(int index) { return find<Layout>(find<TableView>()->cell(index))->part(106); }

  std::optional<FakeServer> server;  // once the program runs
};

TEST_F(FriendsTest, LogInSeeFriendsRankedWithPortraitsAndLogOut) {
  server->addFriend("42", "Ada", "Stack*80*3*0#2048*20*1*0");
  server->addFriend("43", "Bob", "Stack*7*3*0");
  server->addFriend("44", "Idle");
  server->answer(FakeServer::portraitPath("43"), 200, "no picture");
  pressAtHome(home_tag::kFriends);
  logIn();
  EXPECT_EQ(gameData().watermelons(), 50);

  pressAtHome(home_tag::kFriends);
  ASSERT_TRUE(find<FBBuddyLayer>());
  EXPECT_THAT(row(0), ElementsAre("1", "Ada", "Score", "100"));
  EXPECT_THAT(row(1), ElementsAre("2", "Bob", "Score", "7"));
  EXPECT_THAT(row(2), ElementsAre("3", "Ada", "Score", "0"));
  EXPECT_THAT(row(3), ElementsAre());
  EXPECT_THAT(ownStrip(), IsSupersetOf({"3", "Ada", "0"})) << "not the namesake's";
  EXPECT_THAT(portrait(0)->content().picture, HasSubstr("42.png"));
  EXPECT_THAT(portrait(1)->content().picture, HasSubstr("face_touxiang"));
  EXPECT_NEAR(portrait(0)->box().width, 82, 0.01);
  EXPECT_FALSE(portrait(3)->visible());
  press(buttonOf(find<FBBuddyLayer>(), kCloseRanking));
  EXPECT_FALSE(find<FBBuddyLayer>());

  pressAtHome(home_tag::kSettings);
  seconds(1.5f);
  press(findText(TextId::LogOut));
  press(findText(TextId::Ok));
  server->settle();
  EXPECT_FALSE(social().isLoggedIn());
  EXPECT_THAT(server->uploads(), Contains(HasSubstr("50")));
  EXPECT_EQ(gameData().watermelons(), 0);
}

TEST_F(FriendsTest, ALoginIsAskedForOnceAndMayBeRetriedAfterEitherFailure) {
  server->answer(FakeServer::kProfilePath, 500);
  pressAtHome(home_tag::kFriends);
  for (const char* token : {"", "refused"}) {
    forgetLogs();
    press(buttonOf(find<FBLoginLayer>(), kLogIn));
    press(buttonOf(find<FBLoginLayer>(), kLogIn));
    tap({5, 5});
    handOverToken(token);
    EXPECT_THAT(hostCalls(), ElementsAre("loginFacebook", "showLoading",
                                         "GASend Marblevane5 LoginFacebookClicked", "removeLoading"));
    ASSERT_TRUE(find<LayerMsg>());
    press(findText(TextId::Ok));
  }

  server->setProfile("1000001", "Ada");
  press(buttonOf(find<FBLoginLayer>(), kLogIn));
  press(buttonOf(find<FBLoginLayer>(), kCloseLogin));
  EXPECT_EQ(hostCalls().back(), "removeLoading");
  handOverToken("too late");
  EXPECT_FALSE(social().isLoggedIn());
}

TEST_F(FriendsTest, TheResultScreenRanksItsGameAndSharesTheScaledBest) {
  for (int i = 1; i <= 11; ++i) {
    server->addFriend(std::to_string(i), format("Friend %d", i), format("%s*%d*1*0", kKey, 10 * i));
  }
  listGame().scoreScale = 1.5f;
  StandInGame& game = play();
  gameData().setBestScore(7);
  game.finish(0, GameOverLayer::GV_STATE::Fail);
  seconds(2.5f);
  press(findText(TextId::ResultLogIn));
  logIn();
  press(findText(TextId::Ranking));
  ASSERT_TRUE(find<FBRankLayer>());
  EXPECT_THAT(row(0), ElementsAre("1", "Friend 11", "Score", "110"));

  drag(windowCentre() - Vec2(0, 380), windowCentre() + Vec2(0, 400));
  seconds(2);
  ASSERT_TRUE(find<TableView>()->cell(11));
  EXPECT_THAT(row(11), ElementsAre("12", "Ada", "Score", "7"));

  press(findPicture("glyph_share"), 1);
  EXPECT_THAT(hostCalls(), Contains(AllOf(StartsWith("share "), HasSubstr("10.5"))));
}

}  // namespace
}  // namespace mv
