/*
 * Checks the login and the friends' rankings from the player's side, against a fake server or with
 * friends already in the store. FriendsTest launches first, then hands tokens over through the
 * scripted device and lets the server answer. StoredFriendsTest and ManyStoredFriendsTest write
 * their friends into `options.store` before the launch, so the rankings open without a login. Rows
 * are read from the table's cells, and the player's own strip from the nodes beside the table. The
 * three constructors also dismiss the daily gift, so that the tests start at the home screen.
 */
#include <chrono>
#include <set>

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/BitmapText.h"
#include "shell/common/LayerMsg.h"
#include "shell/home/HomeTags.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/social/RankingPanel.h"
#include "shell/social/RankingRow.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ManyFriends.h"
#include "tests/support/PlayShellTest.h"
#include "tests/support/StepBudgets.h"

namespace mv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

// In the order of the subtree and without regard to visibility; nodes with no text are left out,
// so a row that shows nothing gives an empty list.
std::vector<std::string> textsOf(Node* root) {
  std::vector<std::string> texts;
  for (Node* node : subtreeOf(root)) {
    if (!node->content().text.empty()) texts.push_back(node->content().text);
  }
  return texts;
}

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
  // The single step lets the program act on the token before the server settles; the wait after it
  // gives the windows time to change.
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

  std::vector<std::string> row(int index) { return textsOf(find<TableView>()->cell(index)); }
  // The strip's parts are siblings of the table, so this also returns the texts of other nodes
  // there, empty ones included. Look for a subset in it, not for the exact list.
  std::vector<std::string> ownStrip() {
    std::vector<std::string> texts;
    for (Node* part : find<TableView>()->parent()->children()) texts.push_back(part->content().text);
    return texts;
  }
  Node* portrait(int index) { return find<Layout>(find<TableView>()->cell(index))->part(106); }

  std::optional<FakeServer> server;  // once the program runs
};

TEST_F(FriendsTest, LogInSeeFriendsRankedWithPortraitsAndLogOut) {
  // A friend's record joins games with '#' and their fields with '*'. The ranking adds up the
  // scores, so 80 and 20 make 100. This friend has the player's name too, so the strip must not
  // find its row by name.
  server->addFriend("42", "Ada", "Stack*80*3*0#2048*20*1*0");
  server->addFriend("43", "Bob", "Stack*7*3*0");
  // With no scores this friend gets no row, which leaves three: two friends and the player.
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
  // The 50 from the login reward must have been uploaded, since the logout sets the local count to
  // 0.
  EXPECT_THAT(server->uploads(), Contains(HasSubstr("50")));
  EXPECT_EQ(gameData().watermelons(), 0);
}

TEST_F(FriendsTest, ALoginIsAskedForOnceAndMayBeRetriedAfterEitherFailure) {
  // A token alone is not enough: without a profile the login fails.
  server->answer(FakeServer::kProfilePath, 500);
  pressAtHome(home_tag::kFriends);
  for (const char* token : {"", "refused"}) {
    forgetLogs();
    press(buttonOf(find<FBLoginLayer>(), kLogIn));
    // Pressed again while the first request is pending; the exact list below allows only one
    // "loginFacebook".
    press(buttonOf(find<FBLoginLayer>(), kLogIn));
    tap({5, 5});
    handOverToken(token);
    EXPECT_THAT(hostCalls(), ElementsAre("loginFacebook", "showLoading",
                                         "GASend Marblevane5 LoginFacebookClicked", "removeLoading"));
    ASSERT_TRUE(find<LayerMsg>());
    press(findText(TextId::Ok));
  }

  // The server would accept now, so only the closed window can keep the late token from logging
  // in.
  server->setProfile("1000001", "Ada");
  press(buttonOf(find<FBLoginLayer>(), kLogIn));
  press(buttonOf(find<FBLoginLayer>(), kCloseLogin));
  EXPECT_EQ(hostCalls().back(), "removeLoading");
  handOverToken("too late");
  EXPECT_FALSE(social().isLoggedIn());
}

// Friends kept from an earlier login, so that the rankings open with no network.
class StoredFriendsTest : public PlayShellTest, private TableViewDelegateEx {
 protected:
  static constexpr int kFriends = 12;

  StoredFriendsTest() {
    // Must be set before the launch, which takes the options. A friend is kept as scores, id and
    // name with '|' between them; friend 11 has 120 points and id 53, and so comes first.
    options.store = {{"FB_ME", "1000001|Ada"}, {"FB_F_NUM", std::to_string(kFriends)}};
    for (int i = 0; i < kFriends; ++i) {
      options.store.emplace_back(format("FB_F_%d", i),
                                 format("%s*%d*1*0|%d|Friend %d", kKey, 10 * (i + 1), 42 + i, i));
    }
    launch();
    seconds(0.5f);
    tap({5, 5});  // beside the daily gift
    seconds(0.5f);
  }

  // Counts a row as seen once a cell holds it, even if it is only partly in view; a cell with a
  // negative index is passed over.
  void noteRowsInView() {
    for (TableCell* cell : table->cells()) {
      if (cell->index() >= 0) seen.insert(cell->index());
    }
  }
  bool wholeInView(int row) {
    const Rect view = table->worldBox();
    const Rect box = table->cell(row)->worldBox();
    return box.bottom() >= view.bottom() - 0.5f && box.top() <= view.top() + 0.5f;
  }
  // A finger that goes up shows the rows further down.
  void flick(float up) {
    const Vec2 from = table->worldBox().centre() - Vec2(0, up / 2);
    drag(from, from + Vec2(0, up));
    seconds(1.5f);
    noteRowsInView();
  }

  // Every row can be brought into view and back, and only a finger that stays put presses a row.
  void scrollThroughEveryRow() {
    table = find<TableViewEx>();
    ASSERT_TRUE(table);
    table->exDelegate = this;
    const int rowCount = kFriends + 1;
    noteRowsInView();
    ASSERT_LT(seen.size(), rowCount);

    tap(table->cell(1));
    // std::exchange empties the record, so each check sees only the gesture before it.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre("on", "off", "press 1"));

    const Vec2 start = table->offset();
    ASSERT_TRUE(flickUntilInView(300, rowCount - 1));
    EXPECT_NE(table->offset(), start);
    // Rows are noted after each flick, so a flick that jumped past one would leave it missing
    // here.
    EXPECT_EQ(seen.size(), rowCount);
    EXPECT_THAT(textsOf(table->cell(rowCount - 1)), Contains(std::to_string(rowCount)));

    tap(table->cell(rowCount - 2));
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre("on", "off", format("press %d", rowCount - 2)));
    EXPECT_TRUE(flickUntilInView(-300, 0));
  }
  // With no press reported on the way.
  bool flickUntilInView(float up, int row) {
    // Looks before each flick and not after the last, so the row must arrive within nine. A row
    // far out of view may have no cell, hence the check before wholeInView(). A flick highlights
    // the row under the finger and lets it go, but must not press it.
    for (int flicks = 0; flicks < 10; ++flicks) {
      if (table->cell(row) && wholeInView(row)) return true;
      flick(up);
      EXPECT_THAT(std::exchange(reports, {}), ElementsAre("on", "off"));
    }
    return false;
  }

  TableViewEx* table = nullptr;
  std::set<int> seen;  // rows that have been in view
  std::vector<std::string> reports;

 private:
  void tableCellHighlightEx(TableViewEx&, TableCell&) override { reports.push_back("on"); }
  void tableCellUnhighlightEx(TableViewEx&, TableCell&) override { reports.push_back("off"); }
  void tableCellTouchedEx(TableViewEx&, TableCell& cell, Vec2) override {
    reports.push_back(format("press %d", cell.index()));
  }
};

TEST_F(StoredFriendsTest, TheTotalRankingScrollsThroughEveryFriend) {
  tap(find<Layout>()->part(home_tag::kFriends));
  seconds(0.5f);
  ASSERT_TRUE(find<FBBuddyLayer>());
  scrollThroughEveryRow();
}

TEST_F(StoredFriendsTest, TheRankingOfAGameScrollsThroughEveryFriend) {
  play().finish(0, GameOverLayer::GV_STATE::Fail);
  seconds(2.5f);
  tap(findText(TextId::Ranking));
  seconds(0.5f);
  ASSERT_TRUE(find<FBRankLayer>());
  scrollThroughEveryRow();
}

// The first Label in subtree order with exactly this text, or null. Other node types that show the
// text are passed over.
Label* labelOf(Node* root, std::string_view text) {
  for (Node* node : subtreeOf(root)) {
    if (auto* label = dynamic_cast<Label*>(node); label && label->text() == text) return label;
  }
  return nullptr;
}

// A hundred thousand friends kept from an earlier login; the best of them and the player have names as long
// as an older copy may have stored them.
class ManyStoredFriendsTest : public PlayShellTest {
 protected:
  static constexpr int kFriends = 100'000;
  static constexpr int kOwnName = 1101;  // in the strip
  // Far too long for a row.
  const std::string kLongName = "Ada" + std::string(4093, 'W');

  ManyStoredFriendsTest() {
    options.store = {{"FB_ME", "1000001|" + kLongName}, {"FB_F_NUM", std::to_string(kFriends)}};
    // Friend 0 alone has 999 and so comes first. The others share scores from 1 to 500, so many
    // are tied: friends 1 and 501 both have 2.
    for (int i = 0; i < kFriends; ++i) {
      const std::string name = i == 0 ? kLongName : format("Friend %d", i);
      options.store.emplace_back(
          format("FB_F_%d", i),
          format("%s*%d*1*0|%s|%s", kKey, i == 0 ? 999 : i % 500 + 1, friendId(i).c_str(), name.c_str()));
    }
    launch();
    seconds(0.5f);
    tap({5, 5});  // beside the daily gift
    seconds(0.5f);
  }

  // The steps of the press that opens the panel, together.
  // On the main thread's time, so that other programs on a busy machine do not count.
  std::int64_t microsToOpen(Node* button) {
    const std::int64_t began = budget::threadMicros();
    // A tap takes three steps: one as the finger goes down, one held and one as it goes up.
    tap(button);
    return budget::threadMicros() - began;
  }

  // Opens quickly; the long names fit the first row and the player's strip, shortened alike; and the last
  // row can be scrolled to.
  void expectAWholeRankingThatOpensQuickly(Node* opener) {
    EXPECT_LE(microsToOpen(opener), budget::kLongestStep);
    auto* table = find<TableViewEx>();
    ASSERT_TRUE(table);
    const auto isShortened = testing::AllOf(testing::StartsWith("AdaWW"), testing::EndsWith("WW.."),
                                            testing::SizeIs(testing::Le(kRankingNameBytes + 2)));
    const std::vector<std::string> texts = textsOf(table->cell(0));
    ASSERT_THAT(texts, ElementsAre("1", isShortened, "Score", "999"));
    const Label* name = labelOf(table->cell(0), texts[1]);
    ASSERT_TRUE(name);
    const Rect row = table->cell(0)->worldBox();
    const Rect box = name->worldBox();
    EXPECT_TRUE(row.contains({box.left(), box.bottom()}) && row.contains({box.right(), box.top()}))
        << "the name overflows its row";
    EXPECT_LE(name->lineCount(), 2);
    EXPECT_EQ(name->shownFontSize(), name->fontSize()) << "the name is shortened, not set smaller";
    auto* root = static_cast<Layout*>(table->parent());
    const std::vector<Node*> parts = root->children();
    const auto own = std::ranges::find_if(parts, [&](const Node* child) {
      const auto* label = dynamic_cast<const Label*>(child);
      return label && label->text().starts_with("AdaWW");
    });
    ASSERT_NE(own, parts.end()) << "the player's strip shows the name";
    const auto* ownName = static_cast<const Label*>(*own);
    EXPECT_THAT(ownName->text(), isShortened);
    // The strip shows the name as a Label, but the room for it is that of the BitmapText with this
    // tag.
    EXPECT_LE(ownName->width(), root->part<BitmapText>(kOwnName)->room() + 0.5f);
    EXPECT_EQ(ownName->shownFontSize(), ownName->fontSize()) << "the name is shortened, not set smaller";

    table->scrollTo({0, 0});  // the bottom
    seconds(0.5f);
    // The player has a row too, so there are 100001 and the last has index 100000.
    TableCell* last = table->cell(kFriends);
    ASSERT_TRUE(last) << "the last row cannot be scrolled to";
    EXPECT_THAT(textsOf(last), Contains(std::to_string(kFriends + 1)));
  }
};

TEST_F(ManyStoredFriendsTest, BothRankingsOpenQuicklyAndFitEveryName) {
  expectAWholeRankingThatOpensQuickly(find<Layout>()->part(home_tag::kFriends));
  // Close the first panel before the second opens, or the search for a table could find the wrong
  // one.
  tap(buttonOf(find<FBBuddyLayer>(), 400));
  seconds(0.5f);

  play().finish(0, GameOverLayer::GV_STATE::Fail);
  seconds(2.5f);
  expectAWholeRankingThatOpensQuickly(findText(TextId::Ranking));
}

TEST_F(FriendsTest, TheResultScreenRanksItsGameAndSharesTheScaledBest) {
  for (int i = 1; i <= 11; ++i) {
    server->addFriend(std::to_string(i), format("Friend %d", i), format("%s*%d*1*0", kKey, 10 * i));
  }
  // Scales what is shared, not what is ranked: a best of 7 stays 7 in the table and goes out as
  // 10.5.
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

  // The player's 7 is below the scores of all eleven friends, so the row is the twelfth and has to
  // be scrolled into view.
  drag(windowCentre() - Vec2(0, 380), windowCentre() + Vec2(0, 400));
  seconds(2);
  ASSERT_TRUE(find<TableView>()->cell(11));
  EXPECT_THAT(row(11), ElementsAre("12", "Ada", "Score", "7"));

  press(findPicture("glyph_share"), 1);
  EXPECT_THAT(hostCalls(), Contains(AllOf(StartsWith("share "), HasSubstr("10.5"))));
}

}  // namespace
}  // namespace mv
