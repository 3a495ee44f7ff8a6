// The program against a game server and a social network of the test's own, which answer well, badly,
// slowly, hugely or not at all, with logins and logouts in the middle of play and storms of background,
// foreground and restarts. After every step the store holds exactly the progress in memory, so a damaged
// copy of the record can never have replaced it; a restart loses and gains nothing; and only whole records
// go up to the server.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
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
#include "shell/social/Portrait.h"
#include "shell/social/RankingPanel.h"
#include "tests/support/DriveProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ManyFriends.h"
#include "tests/support/Portraits.h"
#include "tests/support/StepBudgets.h"
#include "tests/support/StoreHolder.h"
#include "tools/drive/RandomPlayer.h"
#include "tools/drive/Runs.h"

namespace mv {
namespace {

constexpr char kMe[] = "1234567";
// In a ranking: a row's portrait, and the player's own in the strip above the rows.
constexpr int kRowPortrait = 106;
constexpr int kOwnPortrait = 1003;
constexpr char kDefaultFace[] = "face_touxiang";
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
  // Drawn square in its frame, from the picture whose path has `picture` in it.
  static void expectPortrait(Node* portrait, const std::string& picture, const std::string& whose) {
    ASSERT_TRUE(portrait) << whose;
    EXPECT_NEAR(portrait->box().width, kPortraitWidth, 0.01) << whose;
    EXPECT_NEAR(portrait->box().height, kPortraitWidth, 0.01) << whose;
    EXPECT_THAT(portrait->content().picture, testing::HasSubstr(picture)) << whose;
  }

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

  // Now and then the list is cut short, unless it must be whole.
  void serveFriends(int count, bool whole = false) {
    server_->forgetFriends();
    for (int number = 0; number < count; ++number) {
      const std::string games = draw(0, 9) ? format("Stack*%d*1*0#Tower*%d*2*0", draw(0, 300), draw(0, 300))
                                           : std::string("Stack*");
      server_->addFriend(std::to_string(100000 + number), format("Friend %d", number), games);
    }
    if (draw(0, 7) == 0 && !whole)
      server_->answer(FakeServer::kFriendsPath, 200, R"({"data": [{"id": "1", "na)");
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
// pixels on a side; large sensible ones, of one colour and of noise that does not compress (about 3 MiB of
// PNG); slow to decode, damaged, tall and wide ones; and all of those in one ranking. Each is downloaded at
// a login and shown in the total ranking, and shown again from the profile after a restart, as a login
// leaves it: drawn from its file in its square, or as the default face where it cannot be shown. No step or
// frame takes long, and neither the textures nor the process's peak grow with the pictures.
class ServerSoakPortraitTest : public ServerSoakTest {
 protected:
  // Above the peak with small ones, besides the copies of the pictures that the test's own server keeps.
  static constexpr long kMostMoreMemoryKib = 64 << 10;
  // Above the textures with small ones: the cache keeps each portrait at the few pixels it is drawn in.
  static constexpr std::size_t kMostMoreTextureBytes = 1 << 20;

  struct Served {
    std::string bytes;
    bool shown;  // or drawn as the default face
  };
  // A name, and the portraits that the users take in turn.
  using Round = std::pair<std::string, std::vector<Served>>;

  static std::vector<Round> rounds() {
    std::vector<Round> named;
    for (const auto& entry : std::filesystem::directory_iterator(MV_SOURCES "/tests/fuzz/seeds/picture")) {
      const std::string name = entry.path().filename();
      if (!name.starts_with("huge") && !name.starts_with("many")) continue;
      std::ostringstream bytes;
      bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      named.push_back({name, {{bytes.str(), false}}});
    }
    constexpr int kSide = TextureCache::kOutsideLongestSide;
    const std::vector<std::pair<std::string, Served>> kinds{
        {"large.png", {pngOf(Bitmap(kSide, kSide, Pixel::of({Color(40, 160, 60)}))), true}},
        {"noise.png", {noisePng(kSide), true}},
        {"slow.jpg", {slowJpeg(), true}},
        {"cut-keeping-the-end.png", {cutPng(Cut::KeepingTheEnd), false}},
        {"cut-before-the-end.png", {cutPng(Cut::BeforeTheEnd), false}},
        {"tall.png", {pngOf(bands({kSide / 4, kSide})), true}},
        {"wide.png", {pngOf(bands({kSide, kSide / 4})), true}},
    };
    for (const auto& [name, served] : kinds) named.push_back({name, {served}});
    std::ranges::sort(named, {}, &Round::first);
    Round everyKind{"every kind at once", {}};
    for (const auto& [name, served] : kinds) everyKind.second.push_back(served);
    named.push_back(std::move(everyKind));
    return named;
  }

  // Answers the kibibytes that the server keeps of them.
  long servePortraits(const std::vector<Served>& portraits, const std::vector<std::string>& users) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < users.size(); ++i) {
      const Served& served = portraits[i % portraits.size()];
      server_->answer(FakeServer::portraitPath(users[i]), 200, served.bytes);
      shown_[users[i]] = served.shown;
      kept += served.bytes.size();
      std::filesystem::remove(files().writablePath(users[i] + ".png"));
    }
    return static_cast<long>(kept >> 10);
  }

  // Once they are stored, the profile has them.
  void forgetPortraits(const std::vector<std::string>& users) {
    for (const std::string& user : users) server_->answer(FakeServer::portraitPath(user), 404);
  }

  // With the total ranking open: its opening and every step of it timed, and a frame drawn now and then,
  // the first while its portraits are still being read.
  void showRanking(const std::string& what) {
    doing_ = "showing the ranking " + what;
    const std::vector<tagFBRankData> rows = social().getFBBuddyData();
    const std::int64_t began = budget::threadMicros();
    const auto beganByTheClock = std::chrono::steady_clock::now();
    auto* panel = scene().addChildAt(make<FBBuddyLayer>(rows), windowCentre());
    std::int64_t longestByTheClock = std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::steady_clock::now() - beganByTheClock)
                                         .count();
    const std::int64_t opening = budget::threadMicros() - began;
    std::int64_t longestDraw = drawFrame().value_or(0);
    takeSlowestStep();
    for (int count = 0; count < 30 && !HasFatalFailure(); ++count) {
      step();
      longestByTheClock = std::max<std::int64_t>(longestByTheClock, lastStep().count());
      if (count % 3 == 0) longestDraw = std::max(longestDraw, drawFrame().value_or(0));
    }
    shot(files().writablePath("ranking.png"));
    const std::int64_t longest = std::max(opening, takeSlowestStep());
    EXPECT_LT(longest, budget::kRankingStep) << doing_;
    EXPECT_LT(longestByTheClock, budget::kLongestStepByTheClock) << doing_;
    EXPECT_LT(longestDraw, budget::kLongestDraw) << doing_;
    for (TableCell* cell : findAll<TableCell>(panel)) {
      if (cell->index() >= 0 && cell->index() < std::ssize(rows))
        expectShown(find<Layout>(cell)->part(kRowPortrait), rows[cell->index()].userId);
    }
    expectShown(find<Layout>(panel)->part(kOwnPortrait), kMe);
    textureBytes_ = textures().byteCount();
    panel->removeFromParent();
    play(1);
  }

  void expectShown(Node* portrait, const std::string& user) {
    expectPortrait(portrait, shown_.at(user) ? user + ".png" : kDefaultFace, user);
  }

  std::map<std::string, bool> shown_;  // of each user's portrait
  std::size_t textureBytes_ = 0;       // with the last ranking shown
};

TEST_F(ServerSoakPortraitTest, AbsurdPortraitsOfEveryKindCostNoMoreThanSmallOnes) {
  launch();
  server_ = std::make_unique<FakeServer>();
  server_->setProfile(kMe, "Ada");
  emptyScene();
  drawFrame();  // the first frame readies the renderer, which is not what a ranking costs
  std::vector<std::string> users{kMe};
  for (int number = 0; number < 6; ++number) users.push_back(std::to_string(100000 + number));
  // The first round has small portraits, and its peak and textures are the bounds for the others.
  auto named = rounds();
  named.insert(named.begin(),
               {"small", {{*files().readContent("image/universal/universal_Xigua.png"), true}}});
  long peakWithSmallOnes = 0;
  long mostServedKib = 0;  // in a round so far, which the peak since may hold
  std::size_t texturesWithSmallOnes = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(soakSeconds());
  for (int round = 0; (round < std::ssize(named) || std::chrono::steady_clock::now() < end) && !HasFailure();
       ++round) {
    const auto& [name, portraits] = named[round % named.size()];
    SCOPED_TRACE(format("round %d, %s", round, name.c_str()));
    serveFriends(6, true);
    mostServedKib = std::max(mostServedKib, servePortraits(portraits, users));
    const std::optional<std::string> replacement = serveOwnRecord(Copy::Good);
    ASSERT_NO_FATAL_FAILURE(logIn(Copy::Good));
    for (int settle = 0; settle < 600 && (httpClient().pendingCount() > 0 || social().isBusy()); ++settle)
      step();
    EXPECT_EQ(gameData().getSavedData(), replacement) << doing_;
    forgetPortraits(users);
    ASSERT_NO_FATAL_FAILURE(showRanking("with the portraits downloaded"));
    if (round == 0) texturesWithSmallOnes = textureBytes_;
    EXPECT_LE(textureBytes_, texturesWithSmallOnes + kMostMoreTextureBytes) << doing_;
    restart();
    server_->pointProgramHere();
    emptyScene();
    ASSERT_NO_FATAL_FAILURE(showRanking("from the profile after a restart"));
    EXPECT_LE(textureBytes_, texturesWithSmallOnes + kMostMoreTextureBytes) << doing_;
    // The sanitizer holds freed memory back for a while, so the peak means nothing under it.
    if (round == 0) peakWithSmallOnes = budget::peakMemoryKib();
    if (!budget::kSanitized) {
      EXPECT_LT(budget::peakMemoryKib() - peakWithSmallOnes, kMostMoreMemoryKib + mostServedKib) << doing_;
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

// Thousands of friends stored in the profile as a login leaves them, each with a stored portrait: most of
// them small, and now and then one of 1024 pixels (about 3 MiB of PNG), one slow to decode, a damaged one,
// a tall one or a wide one, all sharing a few sets of bytes. The total ranking opens and is flung through
// to its end and back, without a server: no step goes over a ranking's budget and no frame takes long to
// draw, the textures stay within what is on screen and the cache's bound and the memory within a bound
// however many portraits were shown, and a portrait scrolled back into view is shown again.
class ServerSoakStoredFriendsTest : public ServerSoakTest {
 protected:
  static constexpr int kShortFriends = 3000;
  static constexpr int kSoakFriends = 5000;
  static constexpr int kEvery = 1000;  // friends from one group of the other portraits to the next
  static constexpr std::size_t kMostTextureBytes = 32 << 20;
  static constexpr long kMostMoreMemoryKib = 64 << 10;      // held after a fling, above before the ranking
  static constexpr long kMostMorePeakMemoryKib = 96 << 10;  // the same of the peak
  static constexpr int kRowsAFling = 200;
  static constexpr float kFlingSeconds = 1.5f;
  static constexpr int kStepsBetweenFrames = 4;

  enum Kind { Small, Large, Slow, Damaged, CutBeforeTheEnd, Tall, Wide, kKinds };
  // One of each, and slow ones in a row, so that a frame that waited for them would be seen to.
  static constexpr Kind kGroup[] = {Small, Large, Slow, Slow, Slow, Damaged, CutBeforeTheEnd, Tall, Wide};

  ServerSoakStoredFriendsTest() : friends_(soakSeconds() ? kSoakFriends : kShortFriends) {
    options.store = {{"FB_ME", std::string(kMe) + "|Ada"}, {"FB_F_NUM", std::to_string(friends_)}};
    for (int i = 0; i < friends_; ++i) {
      options.store.emplace_back(format("FB_F_%d", i),
                                 format("Stack*%d*1*0|%s|Friend %d", friends_ - i, friendId(i).c_str(), i));
    }
  }

  // The first rows are a group, as are a few further down and the last.
  Kind kindOf(int friendNumber) const {
    const int fromTheEnd = friends_ - 1 - friendNumber;
    if (fromTheEnd < std::ssize(kGroup) - 1) return kGroup[1 + fromTheEnd];
    return friendNumber % kEvery < std::ssize(kGroup) ? kGroup[friendNumber % kEvery] : Small;
  }
  std::string shownFor(int row) const {
    if (row == friends_) return std::string(kMe) + ".png";  // the player has no score
    const Kind kind = kindOf(row);
    return kind == Damaged || kind == CutBeforeTheEnd ? kDefaultFace : friendId(row) + ".png";
  }

  void keepPortraits() {
    constexpr int kSide = TextureCache::kOutsideLongestSide;
    const std::string bytes[kKinds] = {noisePng(64),
                                       noisePng(kSide),
                                       slowJpeg(),
                                       cutPng(Cut::KeepingTheEnd),
                                       cutPng(Cut::BeforeTheEnd),
                                       pngOf(bands({kSide / 4, kSide})),
                                       pngOf(bands({kSide, kSide / 4}))};
    for (int i = 0; i < friends_; ++i) ASSERT_TRUE(files().write(friendId(i) + ".png", bytes[kindOf(i)]));
    ASSERT_TRUE(files().write(std::string(kMe) + ".png", bytes[Small]));
  }

  // After each step: its time, and a frame drawn every few steps and as soon as a row with a larger
  // portrait comes into view, while that portrait is still being read.
  void watchEachStep() {
    afterEachStep = [this] {
      steps_.push_back(takeSlowestStep());
      longestByTheClock_ = std::max<std::int64_t>(longestByTheClock_, lastStep().count());
      if (!table_) {
        if (auto* panel = find<FBBuddyLayer>()) table_ = find<TableView>(panel);
      }
      std::set<int> inView;
      if (table_) {
        for (TableCell* cell : table_->cells()) {
          if (cell->index() >= 0) inView.insert(cell->index());
        }
      }
      const bool larger = std::ranges::any_of(inView, [this](int row) {
        return !inView_.contains(row) && row < friends_ && kindOf(row) != Small;
      });
      inView_ = std::move(inView);
      if (larger || std::ssize(steps_) % kStepsBetweenFrames == 0)
        longestDraw_ = std::max(longestDraw_, drawFrame().value_or(0));
    };
  }

  void openRanking() {
    doing_ = "opening the ranking";
    if (find<LayerLogin>()) {
      tap(Vec2(5, 5));  // beside the daily gift
      seconds(0.5f);
    }
    steps_.clear();
    longestByTheClock_ = 0;
    tap(find<Layout>()->part(home_tag::kFriends));
    ASSERT_TRUE(find<FBBuddyLayer>()) << doing_;
    ASSERT_TRUE(table_) << doing_;
    seconds(0.5f);
  }

  // A finger that goes up shows the rows further down.
  void flick(float up) {
    const Vec2 from = table_->worldBox().centre() - Vec2(0, up / 2);
    drag(from, from + Vec2(0, up));
    seconds(1);
  }

  // A few flicks of the finger, then flings of a few hundred rows, each gliding to a stop, until the end
  // is in view.
  void flingToTheEnd() {
    doing_ = "flinging to the end";
    const Vec2 start = table_->offset();
    for (int flicks = 0; flicks < 3; ++flicks) flick(300);
    EXPECT_NE(table_->offset(), start) << "a flick did not scroll the ranking";
    const float row = table_->cells().front()->height();
    for (int flings = 0; flings < friends_ / kRowsAFling + 2 && !table_->cell(friends_); ++flings) {
      const float to = std::min(0.f, table_->offset().y + row * kRowsAFling);
      table_->scrollTo({0, to}, kFlingSeconds);
      seconds(kFlingSeconds + 0.1f);
    }
    ASSERT_TRUE(table_->cell(friends_)) << "the ranking was not flung to its end";
  }
  void flingToTheStart() {
    doing_ = "flinging back to the start";
    for (int flicks = 0; flicks < 3; ++flicks) flick(-300);
    table_->scrollTo({0, table_->height() - table_->cells().front()->height() * (friends_ + 1)}, 2);
    seconds(2.5f);
    ASSERT_TRUE(table_->cell(0)) << "the ranking was not flung back to its start";
  }

  // Every row in view shows its portrait, or the default face where it cannot be shown.
  void expectRowsInViewShown() {
    int shown = 0;
    for (TableCell* cell : table_->cells()) {
      if (cell->index() < 0 || !table_->worldBox().contains(cell->worldBox().centre())) continue;
      expectPortrait(find<Layout>(cell)->part(kRowPortrait), shownFor(cell->index()),
                     format("row %d, %s", cell->index(), doing_.c_str()));
      ++shown;
    }
    EXPECT_GE(shown, 5) << doing_;
  }

  void expectWithinBounds(long peakBefore, long residentBefore) {
    EXPECT_LE(*std::ranges::max_element(steps_), budget::kRankingStep) << doing_;
    EXPECT_LT(longestByTheClock_, budget::kLongestStepByTheClock) << doing_;
    EXPECT_LT(longestDraw_, budget::kLongestDraw) << doing_;
    EXPECT_LE(textures().byteCount(), kMostTextureBytes) << doing_;
    // The sanitizer holds freed memory back for a while, so what the process holds means nothing under it.
    if (!budget::kSanitized) {
      EXPECT_LE(budget::residentMemoryKib() - residentBefore, kMostMoreMemoryKib) << doing_;
      EXPECT_LE(budget::peakMemoryKib() - peakBefore, kMostMorePeakMemoryKib) << doing_;
    }
  }

  const int friends_;
  TableView* table_ = nullptr;
  std::set<int> inView_;                // rows, after the last step
  std::vector<std::int64_t> steps_;     // what each took of the main thread, in microseconds
  std::int64_t longestByTheClock_ = 0;  // of the steps
  std::int64_t longestDraw_ = 0;        // by the clock
};

TEST_F(ServerSoakStoredFriendsTest, ThousandsOfStoredPortraitsCostNoStepOrFrameOverItsBudget) {
  launch();
  ASSERT_NO_FATAL_FAILURE(keepPortraits());
  seconds(0.5f);
  drawFrame();  // the first frame readies the renderer, which is not what a ranking costs
  const long peakBefore = budget::peakMemoryKib();
  const long residentBefore = budget::residentMemoryKib();
  watchEachStep();
  ASSERT_NO_FATAL_FAILURE(openRanking());
  expectRowsInViewShown();
  expectWithinBounds(peakBefore, residentBefore);

  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(soakSeconds());
  for (int round = 0; (round < 1 || std::chrono::steady_clock::now() < end) && !HasFailure(); ++round) {
    SCOPED_TRACE(format("round %d", round));
    ASSERT_NO_FATAL_FAILURE(flingToTheEnd());
    expectRowsInViewShown();
    expectWithinBounds(peakBefore, residentBefore);
    ASSERT_NO_FATAL_FAILURE(flingToTheStart());
    expectRowsInViewShown();
    expectWithinBounds(peakBefore, residentBefore);
  }
  afterEachStep = {};
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
