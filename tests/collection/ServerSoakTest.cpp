// The program against a game server and a social network of the test's own, which answer well, badly,
// slowly, hugely or not at all, with logins and logouts in the middle of play and storms of background,
// foreground and restarts. After every step the store holds exactly the progress in memory, so a damaged
// copy of the record can never have replaced it; a restart loses and gains nothing; and only whole records
// go up to the server.
#include <chrono>
#include <memory>
#include <random>

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Store.h"
#include "tests/support/FakeServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ManyFriends.h"
#include "tools/drive/RandomPlayer.h"
#include "tools/drive/Runs.h"

namespace mv {
namespace {

constexpr char kMe[] = "1234567";
constexpr int kShortRounds = 8;
constexpr int kMostStepsForALogin = 60 * kStepsPerSecond;

// What the server answers for the player's own record.
enum class Copy { Good, Slow, None, Damaged, CutReply, Huge, Failing };
constexpr Copy kCopies[] = {Copy::Good,     Copy::Slow, Copy::None,   Copy::Damaged,
                            Copy::CutReply, Copy::Huge, Copy::Failing};

bool endsTheLogin(Copy copy) { return copy >= Copy::Damaged; }

// A soak asks for far more through the environment, and bigger friends lists.
int soakSeconds() {
  const char* seconds = std::getenv("MV_SOAK_SECONDS");
  return seconds ? std::atoi(seconds) : 0;
}

class ServerSoakTest : public GameTest {
 protected:
  int draw(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }

  // One step of play, after which the store must hold what memory does. A clock times it.
  void step(StepClock* clock = nullptr) {
    if (playing_) player_.act();
    if (clock) {
      clock->step();
    } else {
      steps(1);
    }
    if (const auto saved = store().find("MyData"); saved && *saved != gameData().getSavedData()) {
      FAIL() << "the store holds " << saved->substr(0, 120) << "... (" << saved->size()
             << " bytes), the progress is " << gameData().getSavedData().substr(0, 120) << "..., " << doing_;
    }
    if (playing_ && runIsOver()) newGame();
  }
  void play(int count) {
    for (int left = count; left > 0 && !HasFatalFailure(); --left) step();
  }
  void newGame() {
    player_.liftFingers();
    begin(listedKeys()[draw(0, static_cast<int>(listedKeys().size()) - 1)]);
  }

  // A record as the program writes them, with every game of the catalogue.
  std::string goodRecord() {
    SavedRecord record{
        {.watermelons = draw(0, 99999), .videosWatched = draw(0, 40), .loginGiftDay = draw(0, 7)},
        {0, draw(1, 4)},
        {draw(1, 9)},
        gameData().games()};
    for (auto& [key, game] : record.games) game = {key, draw(0, 500), draw(0, 50), draw(0, 1)};
    return record.getSaveData();
  }
  // Each is damaged past doubt, not merely another record.
  std::string damaged(const std::string& good) {
    switch (draw(0, 4)) {
      case 0: return "x-y-z-w";
      case 1: {
        std::size_t cut = draw(0, static_cast<int>(good.size()) - 1);
        while (good[cut] == '#') --cut;
        return good.substr(0, cut);
      }
      case 2: return good.substr(good.find('*') + 1);  // twelve words
      case 3: return std::string(good).insert(draw(0, 3), "q");
      default: return good + "#";
    }
  }

  void serveFriends(int count) {
    server_->forgetFriends();
    for (int number = 0; number < count; ++number) {
      const std::string games = draw(0, 9) ? format("Stack*%d*1*0#Tower*%d*2*0", draw(0, 300), draw(0, 300))
                                           : std::string("Stack*");
      server_->addFriend(std::to_string(100000 + number), format("Friend %d", number), games);
    }
    if (draw(0, 7) == 0) server_->answer(FakeServer::kFriendsPath, 200, R"({"data": [{"id": "1", "na)");
  }

  // Returns the text that the progress should become, if the copy is to replace it.
  std::optional<std::string> serveOwnRecord(Copy copy) {
    const std::string path = FakeServer::recordPath(kMe);
    const std::string good = goodRecord();
    server_->setRecord(kMe, good);
    switch (copy) {
      case Copy::Good: return good;
      case Copy::Slow: server_->hold(path); return good;
      case Copy::None: server_->answer(path, 404); break;
      case Copy::Damaged: server_->setRecord(kMe, damaged(good)); break;
      case Copy::CutReply:
        server_->answer(path, 200, format(R"({"msg": "%s"})", good.c_str()).substr(0, 20));
        break;
      case Copy::Huge: server_->setRecord(kMe, std::string(3 << 20, '9') + good); break;
      case Copy::Failing: server_->answer(path, 500, format(R"({"msg": "%s"})", good.c_str())); break;
    }
    return std::nullopt;
  }

  // Until the player's own record has been answered and acted on, with play going on if it is.
  void logIn(Copy copy) {
    doing_ = format("logging in with copy %d", static_cast<int>(copy));
    social().onFacebookLoginOk("token");
    const std::string path = FakeServer::recordPath(kMe);
    const auto asked = std::ranges::count(server_->paths(), path);
    int steps = 0;
    for (; steps < kMostStepsForALogin && std::ranges::count(server_->paths(), path) == asked; ++steps)
      step();
    if (copy == Copy::Slow) {
      play(draw(1, 120));
      server_->release(path);
    }
    // Answered, and handled in the step after the answer was seen.
    for (int settle = 0; settle < 10 && httpClient().pendingCount() > 0; ++settle) step();
    play(3);
    ASSERT_LT(steps, kMostStepsForALogin) << "the record was never asked for";
  }

  void loginRound(bool midPlay) {
    const Copy copy = kCopies[draw(0, std::size(kCopies) - 1)];
    serveFriends(std::vector{0, 1, 3, 40, 200, soakSeconds() ? 3000 : 200}[draw(0, 5)]);
    const std::optional<std::string> replacement = serveOwnRecord(copy);
    playing_ = midPlay;
    if (midPlay) {
      newGame();
    } else {
      emptyScene();
    }
    play(draw(0, 200));
    const std::string before = gameData().getSavedData();
    ASSERT_NO_FATAL_FAILURE(logIn(copy));
    EXPECT_EQ(social().isLoggedIn(), !endsTheLogin(copy)) << doing_;
    if (!midPlay) {
      EXPECT_EQ(gameData().getSavedData(), replacement.value_or(before)) << doing_;
    }
    doing_ = "playing while the friends come";
    play(draw(0, 600));
  }

  void storm() {
    for (int gust = draw(2, 8); gust > 0 && !HasFatalFailure(); --gust) {
      if (draw(0, 2)) {
        doing_ = "going into the background and back";
        enterBackground();
        steps(draw(0, 4));
        enterForeground();
        play(draw(0, 20));
      } else {
        doing_ = "restarting";
        const int watermelons = gameData().watermelons();
        const std::string games = gamesToText(gameData().games());
        restart(draw(0, 7200));
        server_->pointProgramHere();
        EXPECT_EQ(gameData().watermelons(), watermelons);
        EXPECT_EQ(gamesToText(gameData().games()), games);
        if (playing_) newGame();
      }
    }
  }

  void logOut() {
    doing_ = "logging out in the middle of play";
    social().quitFacebook();
    EXPECT_FALSE(social().isLoggedIn());
    EXPECT_EQ(gameData().watermelons(), 0);
    for (const char* key : {"FB_ME", "FB_F_NUM", "FB_F_0", "MyData"}) EXPECT_FALSE(store().find(key)) << key;
    play(draw(0, 100));
  }

  std::mt19937 chance_{17};
  RandomPlayer player_{17};
  std::unique_ptr<FakeServer> server_;  // once the program runs, whose settings it changes
  bool playing_ = false;
  std::string doing_;
};

TEST_F(ServerSoakTest, SavedProgressHoldsAgainstEveryKindOfServer) {
  launch();
  server_ = std::make_unique<FakeServer>();
  server_->setProfile(kMe, "Ada");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(soakSeconds());
  for (int round = 0; (round < kShortRounds || std::chrono::steady_clock::now() < end) && !HasFailure();
       ++round) {
    SCOPED_TRACE(format("round %d", round));
    ASSERT_NO_FATAL_FAILURE(loginRound(round % 2 == 1));
    ASSERT_NO_FATAL_FAILURE(storm());
    if (draw(0, 2) == 0) {
      ASSERT_NO_FATAL_FAILURE(logOut());
    }
  }
  for (const std::string& upload : server_->uploads()) {
    const std::string record = upload.substr(upload.find("&Data=") + 6);
    EXPECT_TRUE(SavedRecord::isWhole(record)) << record;
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

// A hundred thousand friends and a name of 1 MiB, taken in while the player plays: no step goes over its
// budget while the friends' records come, the progress stays whole, and every friend is kept.
TEST_F(ServerSoakTest, ManyFriendsAndAHugeNameCostNoStepOverItsBudget) {
  constexpr int kFriends = 100'000;
  constexpr int kRecords = 50;
  launch();
  server_ = std::make_unique<FakeServer>();
  server_->setProfile(kMe, hugeName());
  server_->answer(FakeServer::kFriendsPath, 200,
                  friendsList(kFriends, [](int number) { return format("Friend %d", number); }));
  for (int number = 0; number < 2 * kRecords; ++number)
    server_->setRecord(friendId(number), format("0---Stack*%d*1*0#Tower*%d*2*0", number, draw(0, 300)));
  playing_ = true;
  newGame();
  ASSERT_NO_FATAL_FAILURE(logIn(Copy::None));
  ASSERT_TRUE(social().isLoggedIn());
  server_->stepUntilAsked(FakeServer::kFriendsPath);

  doing_ = "playing while a hundred thousand friends come";
  const auto recordsAsked = [&] {
    return std::ranges::count_if(server_->paths(), [](const std::string& path) {
      return path.starts_with("/mv5/userdata/") && path != FakeServer::recordPath(kMe);
    });
  };
  StepClock clock;
  while (recordsAsked() < kRecords && clock.count() < 60 * kStepsPerSecond && !HasFatalFailure())
    step(&clock);
  EXPECT_GE(recordsAsked(), kRecords);
  EXPECT_LE(clock.percentile(0.99), stepBudget(3'000));
  EXPECT_LE(clock.longest(), stepBudget(50'000));
  EXPECT_LE(social().ownName().size(), kLongestName);

  doing_ = "restarting once every friend is stored";
  playing_ = false;
  FakeServer::stepUntil([] { return store().integer("FB_F_NUM") == kFriends; });
  restart();
  EXPECT_EQ(social().friends().size(), kFriends);
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
