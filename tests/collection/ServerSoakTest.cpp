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
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/LayerMail.h"
#include "shell/home/GameHomeScene.h"
#include "shell/home/HomeTags.h"
#include "tests/support/FakeServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/StepBudgets.h"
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

  // One step of play, after which the store must hold what memory does.
  void step() {
    if (playing_) player_.act();
    steps(1);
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

// Lists of 100,000 mails. The window opens at once, any of them can be scrolled to and claimed within a
// frame, and each pays exactly its watermelons once, whatever restarts come between.
class ServerSoakMailTest : public ServerSoakTest {
 protected:
  static constexpr int kMails = 100'000;
  static constexpr int kClaimTag = 200;

  static int coinOf(int id) { return 1 + id % 7; }

  void serveMails() {
    std::string body = R"({"msg": [)";
    for (int id = 1; id <= kMails; ++id) body += format(R"({"id":"%d","coin":"%d"},)", id, coinOf(id));
    body.back() = ']';
    server_->answer(FakeServer::kMailPath, 200, body + "}");
    for (int id = 1; id <= kMails; ++id) unclaimed_.push_back(id);
  }

  void openMail() {
    doing_ = "opening the mail window";
    stage().showScene(GameHomeScene::createScene());
    ASSERT_TRUE(waitUntil([] { return httpClient().pendingCount() == 0; }));
    seconds(1.1f);
    if (find<LayerLogin>()) {
      tap(Vec2(5, 5));
      seconds(0.5f);
    }
    EXPECT_LE(takeSlowestStep(), budget::kLongestStep) << doing_;
    tap(find<Layout>()->part(home_tag::kFirstSlot));
    seconds(0.5f);
    ASSERT_TRUE(find<LayerMail>());
    EXPECT_LE(takeSlowestStep(), budget::kLongestStep) << doing_;
  }

  // Somewhere in the list, then one of the mails in view.
  void claimOne() {
    doing_ = "claiming a mail";
    auto* list = find<TableView>(find<LayerMail>());
    ASSERT_TRUE(list);
    const float top =
        list->height() - list->cells().front()->height() * static_cast<float>(unclaimed_.size());
    list->scrollTo({0, top * static_cast<float>(draw(0, 1000)) / 1000}, draw(0, 10) / 10.f);
    seconds(1);
    drag(windowCentre(), windowCentre() + Vec2(0, static_cast<float>(draw(-200, 200))), 0.3f);
    seconds(1.5f);
    EXPECT_LE(takeSlowestStep(), budget::kFrame) << "scrolling";
    Node* claim = nullptr;
    int index = -1;
    for (TableCell* cell : findAll<TableCell>(list)) {
      for (Button* button : findAll<Button>(cell)) {
        if (cell->index() >= 0 && button->tag() == kClaimTag &&
            list->worldBox().contains(button->worldBox().centre()))
          std::tie(claim, index) = std::pair(button, cell->index());
      }
    }
    ASSERT_TRUE(claim) << "no claim button in view";
    const int id = unclaimed_.at(index);
    const int before = gameData().watermelons();
    tap(claim->worldBox().centre());
    EXPECT_LE(takeSlowestStep(), budget::kFrame) << doing_;
    EXPECT_EQ(gameData().watermelons(), before + coinOf(id)) << "mail " << id;
    unclaimed_.erase(unclaimed_.begin() + index);
    claimed_.insert(id);
    EXPECT_EQ(gameData().claimedMails(), claimed_);
    // The next one has taken its place.
    if (TableCell* row = list->cell(index); row && index < std::ssize(unclaimed_)) {
      EXPECT_THAT(findAll<Label>(row), testing::Contains(testing::Property(
                                           &Label::text, format("X%d", coinOf(unclaimed_[index])))));
    }
  }

  std::vector<int> unclaimed_;  // in the order listed
  std::set<int> claimed_;
};

TEST_F(ServerSoakMailTest, AHundredThousandMailsPayEachOnce) {
  launch();
  server_ = std::make_unique<FakeServer>();
  serveMails();
  afterEachStep = [this] {
    if (store().find("MyData").value_or("") != gameData().getSavedData())
      ADD_FAILURE() << "unsaved, " << doing_;
  };
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(soakSeconds());
  for (int round = 0; (round < kShortRounds || std::chrono::steady_clock::now() < end) && !HasFailure();
       ++round) {
    SCOPED_TRACE(format("round %d", round));
    ASSERT_NO_FATAL_FAILURE(openMail());
    for (int claims = draw(1, 3); claims > 0 && !HasFailure(); --claims) {
      ASSERT_NO_FATAL_FAILURE(claimOne());
    }
    if (draw(0, 1)) {
      const int watermelons = gameData().watermelons();
      doing_ = "restarting";
      restart(draw(0, 7200));
      server_->pointProgramHere();
      EXPECT_EQ(gameData().watermelons(), watermelons);
      EXPECT_EQ(gameData().claimedMails(), claimed_);
    }
  }
  if (!budget::kSanitized) {
    EXPECT_LT(budget::peakMemoryKib(), budget::kMostMemoryKib);
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
