
/*
 * Drives the social layer against a fake server and checks what it asks for, stores and announces.
 * A login asks for the profile, the player's own record, then the friends with their records and
 * portraits; what arrives is written to the store, and a restart reads it back from there. A test
 * prepares the server's answers, starts something and lets it settle before looking at events,
 * store and request paths. Holding a reply back opens the gap in which an upload or a logout can
 * be tried halfway through.
 */
#include "core/config/Settings.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Store.h"
#include "tests/support/CoreTest.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ManyFriends.h"
#include "tests/support/StepBudgets.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kMe[] = "1234567";
// The space, the signs and the é would be mangled in a query that did not escape them; the first
// test compares the token the server received with this one.
constexpr char kToken[] = "s3cret &token=/é";
// The folder before the id is the last four digits of the id: 4567 for 1234567, 0001 for 90001. An
// id as short as 42 leaves it empty, hence the double slash expected below.
constexpr char kMyRecordPath[] = "/mv5/userdata/4567/1234567/index.html";

class SocialTest : public CoreTest {
 protected:
  SocialTest() {
    server.setProfile(kMe, "Ada");
    setLogSink([this](std::string_view line) { logged += line; });
  }
  ~SocialTest() override {
    // The sink writes into this fixture, so it is taken away before logged is destroyed.
    setLogSink({});
    // Checked after every test, whatever it did: the token must not have reached the log.
    EXPECT_THAT(logged, testing::Not(HasSubstr("s3cret")));
  }

  // Comes back only when the server has settled, so tests that must act halfway through a login
  // call onFacebookLoginOk themselves.
  void logIn() {
    social().onFacebookLoginOk(kToken);
    server.settle();
  }
  // Empties the list as it hands it over, so each round of a loop sees only its own events.
  std::vector<std::string> takeEvents() { return std::exchange(events->heard, {}); }

  FakeServer server;
  std::string logged;
  EventLog* events = scene().addChild(make<EventLog>(
      std::vector<const char*>{events::kLoginOk, events::kLoginFail, events::kSaveOk, events::kSaveFail}));
};

TEST_F(SocialTest, ALoginFetchesTheRecordAndTheFriendsAndOutlastsARestart) {
  // The name contains the bar that separates stored fields. It can still be read back because the
  // name is the last field of its line.
  server.setProfile(kMe, "Ada | L.");
  server.setRecord(kMe, "250*0*0*0*0*0*0*0*0*0*0*0*0-2--Stack*60*9*0");
  server.addFriend("90001", "Zoe|Z", "Stack*80*1*0");
  server.addFriend("42", "");
  // These five lose to the 250 on the server: MyData ends up as the server's record.
  gameData().addWatermelons(5);
  logIn();

  EXPECT_THAT(takeEvents(), ElementsAre(events::kLoginOk));
  std::vector<std::string> paths = server.paths();
  // The refresh after the login asks for friends again, and those requests don't matter here. With
  // fewer than eight, resize would pad with empty strings and the match would fail.
  paths.resize(8);
  EXPECT_THAT(paths, ElementsAre("/me", "/1234567/picture", kMyRecordPath, "/me/friends", "/90001/picture",
                                 "/mv5/userdata/0001/90001/index.html", "/42/picture",
                                 "/mv5/userdata//42/index.html"));
  EXPECT_EQ(server.requests().front().token, kToken);
  EXPECT_EQ(store().text("MyData"), "250*0*0*0*0*0*0*0*0*0*0*0*0-2--Stack*60*9*0");
  EXPECT_EQ(store().text("FB_ME"), "1234567|Ada | L.");
  EXPECT_EQ(store().text("FB_F_0"), "Stack*80*1*0|90001|Zoe|Z");  // in the order first listed
  EXPECT_EQ(FBManager::getPortrait("42"), folder + "/42.png");
  EXPECT_EQ(FBManager::getPortrait(""), "theme/fb/face_touxiang.png");

  restart();
  EXPECT_EQ(social().ownName(), "Ada | L.");
  EXPECT_EQ(social().friends().size(), 2u);
  // Friend 42 has no record and so gets no row; the player's 60 comes from the stored record.
  EXPECT_THAT(social().getFBRankData("Stack"),
              ElementsAre(Field(&tagFBRankData::name, "Zoe|Z"), Field(&tagFBRankData::score, 60)));
}

TEST_F(SocialTest, WithoutACopyOnTheServerTheLocalProgressStays) {
  // A login needs neither the portrait nor the friends: both requests fail here and it still
  // succeeds.
  server.answer(FakeServer::portraitPath(kMe), 500);
  server.answer(FakeServer::kFriendsPath, 500);
  gameData().addWatermelons(5);
  logIn();
  EXPECT_THAT(takeEvents(), ElementsAre(events::kLoginOk));
  EXPECT_EQ(gameData().watermelons(), 5);
  EXPECT_EQ(store().text("FB_ME"), "1234567|Ada");
  EXPECT_FALSE(files().exists(folder + "/1234567.png"));
}

TEST_F(SocialTest, ABadProfileOrRecordEndsTheLoginAndKeepsTheProgress) {
  // The profile rows spoil one thing each: the status of a good body, a missing name, an id that
  // is a number, an id that climbs out of its folder, one of 65 characters, and brackets nested
  // half a million deep, which would exhaust the stack of a parser recursing without limit. The
  // record rows end with a score entry that lacks its last parts and a record with twelve leading
  // numbers where the row above has thirteen.
  const std::tuple<const char*, int, std::string> cases[] = {
      {"/me", 500, R"({"id": "1", "name": "A"})"},
      {"/me", 200, R"({"id": "1"})"},
      {"/me", 200, R"({"id": 1, "name": "A"})"},
      {"/me", 200, R"({"id": "../1", "name": "A"})"},
      {"/me", 200, R"({"id": ")" + std::string(65, '1') + R"(", "name": "A"})"},
      {"/me", 200, std::string(500'000, '[')},
      {kMyRecordPath, 500, R"({"msg": "1---"})"},
      {kMyRecordPath, 200, "<html>"},
      {kMyRecordPath, 200, R"({"msg": 5})"},
      {kMyRecordPath, 200, R"({"msg": "database error"})"},
      {kMyRecordPath, 200, R"({"msg": "-5*1---A*1*1*0"})"},
      {kMyRecordPath, 200, R"({"msg": "x-y-z-w"})"},
      {kMyRecordPath, 200, R"({"msg": "9*0*0*0*0*0*0*0*0*0*0*0*0---A*1*1*0#Stack*6"})"},
      {kMyRecordPath, 200, R"({"msg": "9*0*0*0*0*0*0*0*0*0*0*0---A*1*1*0"})"},
  };
  gameData().addWatermelons(5);
  // Taken after the watermelons are added: this is the text that each failed login must leave as
  // it is.
  const std::string progress = store().text("MyData");
  for (const auto& [path, status, body] : cases) {
    SCOPED_TRACE(body.substr(0, 40));
    // Puts a good profile back, since a record row is meant to fail at the record and not at the
    // profile of an earlier row.
    server.setProfile(kMe, "Ada");
    server.answer(path, status, body);
    logIn();
    EXPECT_THAT(takeEvents(), ElementsAre(events::kLoginFail));
    EXPECT_FALSE(social().isLoggedIn() || store().find("FB_ME"));
    EXPECT_EQ(store().text("MyData"), progress);
    EXPECT_EQ(gameData().watermelons(), 5);
  }
}

TEST_F(SocialTest, AReplyThatNeverComesEndsTheLogin) {
  httpClient().setLimits({.totalMillis = 50});
  // The reply is never released, so only the 50 ms limit can end this login.
  server.hold(FakeServer::kProfilePath);
  logIn();
  EXPECT_THAT(takeEvents(), ElementsAre(events::kLoginFail));
}

TEST_F(SocialTest, WithoutAddressesEverythingFailsWithNoTraffic) {
  settings().gameServer = settings().socialNetwork = "";
  social().fetchMails();
  // There is nowhere to ask, but the failure must still be announced, or a listener would wait for
  // ever.
  social().onFacebookLoginOk(kToken);
  steps(5);
  EXPECT_THAT(takeEvents(), ElementsAre(events::kLoginFail));
  EXPECT_THAT(server.paths(), IsEmpty());
}

TEST_F(SocialTest, NothingIsUploadedBeforeTheServersCopyHasArrived) {
  server.setRecord(kMe, "250*0*0*0*0*0*0*0*0*0*0*0*0---Stack*1*1*0");
  server.hold(kMyRecordPath);
  social().onFacebookLoginOk(kToken);
  server.stepUntilAsked(kMyRecordPath);
  // The local data may be older than the server's until the record has come, and an upload would
  // overwrite the better copy. Even a forced save is therefore dropped, not queued: nothing goes
  // up after the release either.
  gameData().saveToServer(true);
  server.release(kMyRecordPath);
  server.settle();
  EXPECT_THAT(server.uploads(), IsEmpty());

  // The same call now works, and sends the 250 that came from the server instead of the empty
  // progress from before.
  gameData().saveToServer(true);
  server.settle();
  EXPECT_THAT(server.uploads(), ElementsAre("Name=1234567&Data=250*0*0*0*0*0*0*0*0*0*0*0*0---Stack*1*1*0"));
}

TEST_F(SocialTest, UploadsAreAMinuteApartUnlessForced) {
  logIn();
  // Adding watermelons tries an upload by itself. The first sends 1; the second, exactly 60
  // seconds later, is still too early, so no Data=2* is expected; one second more and the total of
  // 3 goes out.
  gameData().addWatermelons(1);
  skip(60);
  gameData().addWatermelons(1);
  skip(1);
  gameData().addWatermelons(1);
  // Writes the field directly, so that only the forced save, which does not wait for the minute,
  // can send the 4.
  gameData().player().watermelons = 4;
  gameData().saveToServer(true);
  server.settle();
  EXPECT_THAT(server.uploads(), testing::UnorderedElementsAre(HasSubstr("Data=1*"), HasSubstr("Data=3*"),
                                                              HasSubstr("Data=4*")));
}

TEST_F(SocialTest, AnUploadIsReportedOnlyIfTheServerTookIt) {
  logIn();
  // Drops the event of the login itself.
  takeEvents();
  // Three uploads but only two events: one of the two refusals passes in silence.
  for (const auto& [status, body] : {std::pair{200, "ok"}, {200, "error"}, {500, "ok"}}) {
    server.answer(FakeServer::kSavePath, status, body);
    gameData().saveToServer(true);
    server.settle();
  }
  EXPECT_THAT(takeEvents(), ElementsAre(events::kSaveOk, events::kSaveFail));
}

TEST_F(SocialTest, FriendsWithUnsafeIdsNeverReachTheDiskOrAnAddress) {
  // Bad entries are dropped one at a time, not the whole list with them: ids with path or query
  // characters, an entry without a name, entries that are no objects, a name that is an array. The
  // underscore in ok_9 is allowed.
  server.answer(
      FakeServer::kFriendsPath, 200,
      R"({"data": [{"id": "../evil", "name": "E"}, {"id": "a?b", "name": "Q"}, {"id": "7"}, 3, null,)"
      R"( {"id": "8", "name": ["x"]}, {"id": "ok_9", "name": "Fine"}]})");
  logIn();
  EXPECT_THAT(social().friends(), ElementsAre(testing::Key("ok_9")));
  // A friend missing from the list could still have been asked for, so the addresses are checked
  // as well.
  EXPECT_THAT(server.paths(), testing::Each(testing::Not(HasSubstr("evil"))));
}

TEST_F(SocialTest, FriendsAreRefreshedEveryFiveMinutesButPortraitsFetchedOnce) {
  server.addFriend("42", "Bob");
  logIn();
  const auto timesAsked = [&](const char* path) { return std::ranges::count(server.paths(), path); };
  // The login already asks for the list more than once, so later counts are compared with this one
  // and not with a fixed number.
  const auto before = timesAsked(FakeServer::kFriendsPath);
  skip(290);
  server.settle();
  EXPECT_EQ(timesAsked(FakeServer::kFriendsPath), before);
  // 290 and 11 make 301 seconds, just past the five minutes.
  skip(11);
  server.settle();
  EXPECT_EQ(timesAsked(FakeServer::kFriendsPath), before + 1);
  EXPECT_EQ(timesAsked("/42/picture"), 1);
}

TEST_F(SocialTest, ALogoutWipesEverythingAndALateReplyBringsNothingBack) {
  server.addFriend("42", "Bob", "Stack*80*1*0");
  logIn();
  gameData().addWatermelons(5);
  gameData().chooseTheme("meadow");
  server.settle();

  // The next refresh falls due while its reply is held back, which puts the logout between request
  // and reply.
  server.hold(FakeServer::kFriendsPath);
  skip(301);
  steps(1);
  // Without a request really under way, the late reply below would prove nothing.
  ASSERT_EQ(httpClient().pendingCount(), 1);
  social().quitFacebook();
  server.release(FakeServer::kFriendsPath);
  server.settle();

  EXPECT_THAT(social().friends(), IsEmpty());
  for (const char* key : {"FB_ME", "FB_F_0", "FB_F_NUM", "MyData"}) EXPECT_FALSE(store().find(key)) << key;
  EXPECT_EQ(gameData().watermelons(), 0);
  EXPECT_EQ(gameData().themeKey(), "desert");
}

TEST_F(SocialTest, StoredFriendsAreTheKeysThatAreThereBelowTheirCount) {
  // The count is only an upper bound for the numbers in the keys. With 2 the third friend is left
  // out; with 2147483647 the three that exist are found, and trying each number up to there would
  // take far too long. A negative count, or one that is no number, gives no friends.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"3", {"7", "8", "9"}}, {"2", {"7", "8"}}, {"2147483647", {"7", "8", "9"}}, {"-4", {}}, {"many", {}},
  };
  for (const auto& [count, ids] : cases) {
    SCOPED_TRACE(count);
    store().setText("FB_F_NUM", count);
    store().setText("FB_F_0", "Stack*8*1*0|7|Ann");
    store().setText("FB_F_1", "|8|Bo");
    store().setText("FB_F_2", "|9|Cy");
    // Read as a number, 01 would be 1 again, so a key counts only if its number is written without
    // a leading zero.
    store().setText("FB_F_01", "|5|Not a friend's key");
    restart();
    std::vector<std::string> loaded;
    for (const auto& [id, user] : social().friends()) loaded.push_back(id);
    EXPECT_EQ(loaded, ids);

    social().onFacebookLoginFailed();
    // Five keys were set. The failed login removes the count and the friends that had been loaded,
    // so a count of 2 leaves 4 - 2 = 2 keys, FB_F_2 and FB_F_01.
    EXPECT_EQ(store().keysStartingWith("FB_F_").size(), 4 - ids.size());
    EXPECT_FALSE(store().find("FB_F_NUM"));
  }
}

TEST_F(SocialTest, ALoginWithManyFriendsWritesEachOfThemOnlyWhenItChanges) {
  constexpr int kFriends = 500;
  for (int friendNumber = 0; friendNumber < kFriends; ++friendNumber) {
    server.addFriend(std::to_string(100000 + friendNumber), "Friend", "Stack*8*1*0");
  }
  // The bound below comes to 2020 writes. Storing the whole list again for each friend's record
  // would take about 500 * 500 = 250,000.
  const std::int64_t before = store().writes();
  logIn();
  EXPECT_EQ(store().keysStartingWith("FB_F_").size(), kFriends + 1u);
  EXPECT_EQ(store().text("FB_F_499"), "Stack*8*1*0|100499|Friend");
  // Each friend is written when a list comes, and again when its record does; the refresh that follows the
  // login asks for them all once more. The count is written as they are stored, a few dozen at a time.
  EXPECT_LE(store().writes() - before, 4 * kFriends + 20);
}

// However many friends there are, a step takes in, writes or removes only a few of them, and every one is
// kept until the logout.
TEST_F(SocialTest, AHundredThousandFriendsCostEachStepLittleWhileTheirRecordsComeAndWhenTheyGo) {
  constexpr int kFriends = 100'000;
  constexpr int kRecordsToSee = 60;
  server.answer(FakeServer::kFriendsPath, 200,
                friendsList(kFriends, [](int number) { return format("Friend %d", number); }));
  // Friend number n scores n, which makes the rival checked after the restart predictable. There
  // are twice as many records as the loop waits for.
  for (int number = 0; number < 2 * kRecordsToSee; ++number)
    server.setRecord(friendId(number), format("0---Stack*%d*1*0", number));
  // Leaves out the player's own record, which is asked for under the same folder.
  const auto friendRecordsAsked = [&] {
    return std::ranges::count_if(server.paths(), [](const std::string& path) {
      return path.starts_with("/mv5/userdata/") && path != kMyRecordPath;
    });
  };
  social().onFacebookLoginOk(kToken);
  server.stepUntilAsked(FakeServer::kFriendsPath);

  StepClock clock;
  std::int64_t mostWrites = 0;
  // The limit of 5000 steps keeps a stalled download from hanging the test; the check after the
  // loop tells which condition ended it.
  while (friendRecordsAsked() < kRecordsToSee && clock.count() < 5000) {
    const std::int64_t before = store().writes();
    clock.step();
    mostWrites = std::max(mostWrites, store().writes() - before);
  }
  EXPECT_GE(friendRecordsAsked(), kRecordsToSee);
  EXPECT_LE(clock.percentile(0.99), budget::kBusyStepP99);
  EXPECT_LE(clock.longest(), budget::kLongestStep);
  EXPECT_LE(mostWrites, 200);

  // The count grows as friends are stored, so all of them are in the store once it reaches
  // 100,000.
  FakeServer::stepUntil([] { return store().integer("FB_F_NUM") == kFriends; });
  restart();
  EXPECT_EQ(social().friends().size(), kFriends);
  // Half is enough, since the records asked for last may not have arrived before the restart.
  EXPECT_GE(social().getFBRankData("Stack").size(), kRecordsToSee / 2);
  // The scores run 1, 2, 3 and so on, so the lowest one above 10 is 11.
  EXPECT_EQ(social().getFBChaseData(10, "Stack").name, "Friend 11");

  // Nor does a logout take them all away in one step.
  StepClock leaving;
  // Runs the logout inside a step, so that the clock measures its cost too.
  stage().nextStep([] { social().quitFacebook(); });
  leaving.step();
  // The count goes at once, while the friends' own keys may take many more steps.
  EXPECT_FALSE(store().find("FB_F_NUM"));
  while (social().isBusy() && leaving.count() < 5000) leaving.step();
  EXPECT_THAT(store().keysStartingWith("FB_F_"), IsEmpty());
  EXPECT_LE(leaving.longest(), budget::kLongestStep);
}

// A name is kept only so long, cut after a whole character, and the same name is cut the same way.
TEST_F(SocialTest, NamesFromTheNetworkAreKeptShortenedAfterAWholeCharacter) {
  const std::string kept(95, 'a');
  // In UTF-8 the é takes bytes 96 and 97. The name must end before it, at 95 bytes, and not keep
  // half a character.
  const std::string huge = kept + "é" + hugeName();
  server.setProfile(kMe, huge);
  server.addFriend("42", huge, "Stack*5*1*0");
  server.addFriend("43", hugeName(), "Stack*6*1*0");
  logIn();
  EXPECT_EQ(social().ownName(), kept);
  EXPECT_EQ(store().text("FB_ME"), std::string(kMe) + "|" + kept);
  EXPECT_EQ(social().friends().at("42").name, kept);
  EXPECT_EQ(social().friends().at("43").name, hugeName().substr(0, kLongestName));
  // Friend 43 was listed second and so has number 1; the text before the name is 15 bytes long.
  EXPECT_EQ(store().text("FB_F_1").size(), std::string("Stack*6*1*0|43|").size() + kLongestName);

  restart();
  const std::vector<tagFBRankData> rows = social().getFBRankData("Stack");
  ASSERT_EQ(rows.size(), 3u);
  // The player has played nothing here but still gets a row, below the friends' 6 and 5.
  EXPECT_TRUE(rows[2].isPlayer);
  EXPECT_EQ(rows[2].name, rows[1].name) << "the namesake";
}

TEST_F(SocialTest, MailsComeByIdWithoutThoseClaimed) {
  server.addMail(7, 20, "Gift", "Enjoy");
  server.addMail(3, 50, "Claimed", "");
  server.addMail(5, 0, "News", "");
  server.addMail(-1, 50, "Could be claimed for ever", "");
  server.addMail(9, 1, "Replaced", "");
  // The same id again: the later mail replaces the earlier one.
  server.addMail(9, 40, "Sent again", "");
  // Only mail 3 disappears. Mail 5 is marked as well, but it carries no coins and stays in the
  // list.
  gameData().claimedMails() = {3, 5};
  social().fetchMails();
  server.settle();
  // None of these may change the list already fetched. The second has a well-formed mail 9 worth 1
  // coin, which would show in the last check, where 40 is expected.
  const std::pair<int, const char*> failures[] = {
      {200, R"({"msg": "broken"})"}, {500, R"({"msg": [{"id": "9", "coin": "1"}]})"}, {404, ""}};
  for (const auto& [status, body] : failures) {
    server.answer(FakeServer::kMailPath, status, body);
    social().fetchMails();
    server.settle();
  }

  const MailList list = social().getMails();
  std::vector<tagMail> mails;
  for (int index = 0; index < list.size(); ++index) mails.push_back(list[index]);
  ASSERT_THAT(mails, ElementsAre(Field(&tagMail::id, 5), Field(&tagMail::id, 7), Field(&tagMail::id, 9)));
  EXPECT_EQ(std::tie(mails[1].coin, mails[1].title.en, mails[1].content.cn),
            std::tuple(20, "Gift", "中Enjoy"));
  EXPECT_EQ(std::tie(mails[2].coin, mails[2].title.en), std::tuple(40, "Sent again"));
}

TEST_F(SocialTest, RankingsAndTheNextRival) {
  server.setRecord(kMe, "0*0*0*0*0*0*0*0*0*0*0*0*0---Hop*5*1*0#Stack*60*1*0");
  server.addFriend("1", "Adam", "Stack*80*1*0");
  server.addFriend("2", "Zoe", "Stack*80*1*0");
  server.addFriend("3", "Max", "Stack*120*1*0");
  // This friend shares the player's name, so the Hop check goes by isPlayer. Without a Stack score
  // there is no Stack row, but a Hop score of 0 does make one.
  server.addFriend("4", "Ada", "Hop*0*0*0");
  logIn();

  const auto named = [](const char* name) { return Field(&tagFBRankData::name, name); };
  EXPECT_THAT(social().getFBRankData("Stack"),
              ElementsAre(named("Max"), named("Zoe"), named("Adam"), named("Ada")));
  EXPECT_THAT(social().getFBRankData("Hop"),
              ElementsAre(Field(&tagFBRankData::isPlayer, true), Field(&tagFBRankData::isPlayer, false)));
  // The player's total over all games: 5 in Hop and 60 in Stack.
  EXPECT_EQ(social().getFBBuddyData().back().score, 65);

  // The target is the lowest score still to be passed. The player's own 60 stands until it is
  // exceeded, so a score of exactly 60 still chases it, whereas a friend who is equalled is done
  // with: 80 skips Adam and Zoe and goes on to Max. Of the two at 80, the lower in the ranking is
  // named. Above everyone, at 130, the own record comes back marked as beaten.
  const std::tuple<int, const char*, int, bool> chases[] = {{50, "Ada", 60, false},
                                                            {60, "Ada", 60, false},
                                                            {70, "Adam", 80, false},
                                                            {80, "Max", 120, false},
                                                            {130, "Ada", 60, true}};
  for (const auto& [score, name, target, beaten] : chases) {
    const tagGameChase chase = social().getFBChaseData(score, "Stack");
    EXPECT_EQ(std::tie(chase.name, chase.score, chase.beaten), std::tie(name, target, beaten)) << score;
  }
}

}  // namespace
}  // namespace mv
