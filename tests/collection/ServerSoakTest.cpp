// The program against a game server and a social network of the test's own, which answer well, badly,
// slowly, hugely or not at all, with logins and logouts in the middle of play and storms of background,
// foreground and restarts. After every step the store holds exactly the progress in memory, so a damaged
// copy of the record can never have replaced it; a restart loses and gains nothing; and only whole records
// go up to the server.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "shell/gifts/CoinShower.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/LayerMail.h"
#include "shell/home/GameHomeScene.h"
#include "shell/home/HomeTags.h"
#include "shell/social/RankingPanel.h"
#include "tests/support/DriveProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ManyFriends.h"
#include "tests/support/StepBudgets.h"
#include "tests/support/StoreHolder.h"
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
    // The copy taken or the login ended, however long a busy machine takes to answer; then the step after.
    for (int settle = 0; settle < kMostStepsForALogin && social().isLoggingIn(); ++settle) step();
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

  // A daily gift that the player has claimed is paid once its fruit has fallen, or as its window goes, which
  // may be at the restart: it is let land first, so that the balance it is compared with includes it.
  void letAGiftInFlightLand() {
    if (find<LayerLogin>()) seconds(2 * kCoinShowerSeconds);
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
        letAGiftInFlightLand();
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

// Portraits of every kind of picture that SDL_image reads, each saying that it is tens of thousands of
// pixels on a side, and one large sensible one.
class ServerSoakPortraitTest : public ServerSoakTest {
 protected:
  static constexpr long kMostMoreMemoryKib = 48 << 10;        // above the peak with small ones
  static constexpr std::size_t kMostTextureBytes = 64 << 20;  // with six friends' portraits shown

  static std::vector<std::pair<std::string, std::string>> portraits() {
    std::vector<std::pair<std::string, std::string>> named;
    for (const auto& entry : std::filesystem::directory_iterator(MV_SOURCES "/tests/fuzz/seeds/picture")) {
      const std::string name = entry.path().filename();
      if (!name.starts_with("huge") && !name.starts_with("many")) continue;
      std::ostringstream bytes;
      bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      named.emplace_back(name, bytes.str());
    }
    Bitmap large(TextureCache::kOutsideLongestSide, TextureCache::kOutsideLongestSide,
                 Pixel::of({Color(40, 160, 60)}));
    const std::string file = files().writablePath("large-portrait.png");
    large.savePng(file);
    named.emplace_back("large.png", *files().read(file));
    std::ranges::sort(named);
    return named;
  }

  void servePortraits(const std::string& bytes, const std::vector<std::string>& users) {
    for (const std::string& user : users) {
      server_->answer(FakeServer::portraitPath(user), 200, bytes);
      std::filesystem::remove(files().writablePath(user + ".png"));
    }
  }

  // With the total ranking open, every step of it timed, and drawn once.
  void showRanking() {
    doing_ = "showing the ranking";
    auto* panel = scene().addChildAt(make<FBBuddyLayer>(social().getFBBuddyData()), windowCentre());
    StepClock clock;
    for (int count = 0; count < 30 && !HasFatalFailure(); ++count) step(&clock);
    shot(files().writablePath("ranking.png"));
    EXPECT_LT(clock.longest(), budget::kLongestStep);
    EXPECT_LT(textures().byteCount(), kMostTextureBytes);
    panel->removeFromParent();
    play(1);
  }
};

TEST_F(ServerSoakPortraitTest, AbsurdPortraitsOfEveryKindCostNoMoreThanSmallOnes) {
  launch();
  server_ = std::make_unique<FakeServer>();
  server_->setProfile(kMe, "Ada");
  emptyScene();
  std::vector<std::string> users{kMe};
  for (int number = 0; number < 6; ++number) users.push_back(std::to_string(100000 + number));
  // The first round has small portraits, and its peak is the bound for the others.
  auto named = portraits();
  named.insert(named.begin(), {"small", *files().readContent("image/universal/universal_Xigua.png")});
  long peakWithSmallOnes = 0;
  for (const auto& [name, bytes] : named) {
    SCOPED_TRACE(name);
    serveFriends(6);
    servePortraits(bytes, users);
    const std::optional<std::string> replacement = serveOwnRecord(Copy::Good);
    ASSERT_NO_FATAL_FAILURE(logIn(Copy::Good));
    for (int settle = 0; settle < 600 && (httpClient().pendingCount() > 0 || social().isBusy()); ++settle)
      step();
    EXPECT_EQ(gameData().getSavedData(), replacement) << doing_;
    ASSERT_NO_FATAL_FAILURE(showRanking());
    // The sanitizer holds freed memory back for a while, so the peak means nothing under it.
    if (peakWithSmallOnes == 0) peakWithSmallOnes = budget::peakMemoryKib();
    if (!budget::kSanitized) {
      EXPECT_LT(budget::peakMemoryKib() - peakWithSmallOnes, kMostMoreMemoryKib);
    }
    ASSERT_NO_FATAL_FAILURE(logOut());
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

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

// The same servers, while other programs reach for the profile: one takes the store for a while in mid-play,
// and a second copy of the program is started on it. After each the file holds the progress whole, nothing
// was paid twice or lost, and no step went over its budget.
class ServerSoakBesideOthersTest : public ServerSoakTest {
 protected:
  static constexpr std::chrono::microseconds kStepBudget{budget::kLongestStep};

  ServerSoakBesideOthersTest() {
    options.dataFolder = testing::TempDir() + "soak-profile-" + std::to_string(getpid());
    holder_ = std::make_unique<StoreHolder>(options.dataFolder + "/store.db");  // before the program runs
  }
  ~ServerSoakBesideOthersTest() override {
    endRun();
    std::filesystem::remove_all(options.dataFolder);
  }

  void expectTheFileHoldsTheProgress() {
    EXPECT_EQ(valueInFile(options.dataFolder + "/store.db", "MyData"), store().find("MyData")) << doing_;
  }
  void expectARestartToChangeNothing() {
    letAGiftInFlightLand();
    const int watermelons = gameData().watermelons();
    const std::string games = gamesToText(gameData().games());
    restart();
    server_->pointProgramHere();
    EXPECT_EQ(gameData().watermelons(), watermelons) << doing_;
    EXPECT_EQ(gamesToText(gameData().games()), games) << doing_;
  }

  void holdTheStore() {
    doing_ = "playing with the store held by another program";
    ASSERT_TRUE(holder_->take());
    playing_ = true;
    newGame();
    std::chrono::microseconds longest{};
    afterEachStep = [&] { longest = std::max(longest, lastStep()); };
    play(draw(30, 600));
    afterEachStep = {};
    holder_->letGo();
    play(1);
    EXPECT_LT(longest, kStepBudget) << doing_;
    expectTheFileHoldsTheProgress();
  }

  void startASecondCopy() {
    doing_ = "playing beside a second copy";
    DriveProcess second(options);
    EXPECT_EQ(second.obey("start 2048"), std::nullopt) << doing_;
    play(draw(1, 120));
    second.obey("frames 60");
    EXPECT_EQ(second.end(), EXIT_FAILURE) << doing_ << "\n" << second.said();
    EXPECT_THAT(second.said(), testing::HasSubstr("another copy of the game is playing")) << doing_;
    expectTheFileHoldsTheProgress();
    expectARestartToChangeNothing();
  }

  std::unique_ptr<StoreHolder> holder_;
};

TEST_F(ServerSoakBesideOthersTest, SavedProgressHoldsWithTheStoreTakenAndASecondCopyStarted) {
  launch();
  server_ = std::make_unique<FakeServer>();
  server_->setProfile(kMe, "Ada");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(soakSeconds());
  for (int round = 0; (round < kShortRounds / 2 || std::chrono::steady_clock::now() < end) && !HasFailure();
       ++round) {
    SCOPED_TRACE(format("round %d", round));
    ASSERT_NO_FATAL_FAILURE(loginRound(round % 2 == 1));
    ASSERT_NO_FATAL_FAILURE(holdTheStore());
    ASSERT_NO_FATAL_FAILURE(startASecondCopy());
    ASSERT_NO_FATAL_FAILURE(storm());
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
  EXPECT_LE(clock.percentile(0.99), budget::kBusyStepP99);
  EXPECT_LE(clock.longest(), budget::kLongestStep);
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
