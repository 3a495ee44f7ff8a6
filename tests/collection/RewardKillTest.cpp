// Every reward, played by touches from a prepared profile and killed between its parts: after each step of
// its flow that wrote to the store (with MV_SOAK_EVERY_STEP set, after every step), and between two saves
// that one step made. The program that starts next finds the record whole and the reward either paid in full
// with all that it books, or not at all.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/store/Store.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/LayerMail.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/HomeTags.h"
#include "shell/play/ResurrectionLayer.h"
#include "shell/selection/GamePages.h"
#include "shell/selection/LayerUnlock.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/themes/ThemeMain.h"
#include "tests/support/FakeServer.h"
#include "tests/support/PlayShellTest.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

using State = GameOverLayer::GV_STATE;

// What a reward changes, read after a fresh start: the balance and whatever is booked with it.
using Ledger = std::map<std::string, std::int64_t>;

constexpr char kLockedGame[] = "Swing";
constexpr int kCoast = 2;  // a theme for watermelons
constexpr int kMail = 7;
constexpr int kMailWatermelons = 200;
constexpr int kContinuePrice = 20;

constexpr int kVideoButton = 200;  // of the unlock window
constexpr int kPayButton = 201;
constexpr int kLogInButton = 200;  // of the login window
constexpr int kContinueButton = 200;
constexpr int kBackButton = 400;  // of the selection
constexpr int kThemeButton = 201;
constexpr Vec2 kOnCover{5, 5};

// Where the child that plays a flow stops.
struct KillPoint {
  int step;      // counted from the start of the flow
  int save = 0;  // 0: once the step is over; n: right after the n-th save since the step before
};

// How a child ends, other than by being killed.
enum ChildEnd { kFlowDone = 0, kCheckFailed = 3, kPointNotReached = 4 };

std::string describe(const KillPoint& point) {
  return point.save == 0
             ? "after step " + std::to_string(point.step)
             : "after save " + std::to_string(point.save) + " of step " + std::to_string(point.step);
}

std::string howItEnded(int status) {
  if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case kCheckFailed: return "failed a check (its output says which)";
    case kPointNotReached: return "finished the flow without reaching that point";
    default: return "exited with " + std::to_string(WEXITSTATUS(status));
  }
}

// Of the test that is running. A child begins with those of its parent.
int failuresSoFar() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int part = 0; part < result.total_part_count(); ++part) {
    failures += result.GetTestPartResult(part).failed();
  }
  return failures;
}

Ledger balance() { return {{"watermelons", gameData().watermelons()}}; }

Ledger balanceAnd(std::string name, std::int64_t value) {
  Ledger ledger = balance();
  ledger.emplace(std::move(name), value);
  return ledger;
}

Ledger videosAndBalance() { return balanceAnd("videos watched", gameData().player().videosWatched); }

class RewardKillTest;

struct Reward {
  const char* name;
  void (RewardKillTest::*prepare)();  // on a new profile; the program is ended afterwards
  void (RewardKillTest::*flow)();     // on a start of the prepared profile, from its home screen
  Ledger (*ledger)();
};

void PrintTo(const Reward& reward, std::ostream* out) { *out << reward.name; }

class RewardKillTest : public PlayShellTest, public testing::WithParamInterface<Reward> {
 public:
  RewardKillTest() : root_(testing::TempDir() + "reward-kills-" + std::to_string(getpid())) {
    fs::create_directories(root_);
    setLogSink([this](std::string_view line) { log_ += line; });
  }
  ~RewardKillTest() override {
    endRun();
    setLogSink({});
    fs::remove_all(root_);
  }

  // The preparations and flows, public for the table of rewards below.

  // A profile that has been to the home screen today and left the daily gift there.
  void visitToday() { launch(); }
  // The price is asked for once the program runs, whose configuration holds it.
  void visitTodayWith(const std::function<int()>& watermelons) {
    visitToday();
    gameData().addWatermelons(watermelons());
  }
  void visitTodayWithThePriceOfTheLockedGame() {
    visitTodayWith([] { return config().getGameModeDataByKey(kLockedGame)->unlockCost; });
    EXPECT_TRUE(gameData().isGameLocked(kLockedGame));
  }
  void visitTodayWithThePriceOfTheCoast() {
    visitTodayWith([] { return config().themes()[kCoast].price; });
  }
  void visitTodayWithThePriceOfAContinue() {
    visitTodayWith([] { return 2 * kContinuePrice; });
  }
  void startAfresh() {}

  void claimTheDailyGift() {
    seconds(0.5f);
    tap(findText(TextId::Claim));
    EXPECT_TRUE(waitUntil([this] { return !find<LayerLogin>(); }, 3));
  }

  void openTheOnlineGift() {
    tapAtHome(home_tag::kGiftGroup, home_tag::kGiftButton);
    seconds(0.5f);
    tap(windowCentre());
    EXPECT_TRUE(waitUntil([this] { return !find<TreasureChestLayer>(); }, 4));
  }

  void watchAVideoForTheResultsChest() {
    scriptedDevice().setVideoReady(true);
    finishARun();
    watchVideo(TextId::OpenChest);
    seconds(1);
    ASSERT_TRUE(waitUntil([this] { return findText(TextId::OpenChest); }));
    tap(findText(TextId::OpenChest));
    EXPECT_TRUE(waitUntil([this] { return !find<TreasureChestLayer>(); }, 4));
  }

  void watchAVideoForTheResultsWatermelons() {
    finishARun();
    watchVideo(TextId::WatchVideo);
    seconds(2);
    tap(kOnCover);
    seconds(0.5f);
  }

  void claimAMail() {
    server_.emplace();
    server_->addMail(kMail, kMailWatermelons, "Thanks", "For playing");
    // The home screen asks for the mail as it opens: this one, once there is a server.
    tapAtHome(home_tag::kPlay);
    seconds(0.5f);
    tap(find<Layout>()->part(kBackButton));
    seconds(0.5f);
    settle();
    seconds(1.1f);
    tapAtHome(home_tag::kFirstSlot);
    ASSERT_TRUE(find<LayerMail>());
    tap(findText(TextId::Claim));
    seconds(0.5f);
  }

  void unlockTheGameForWatermelons() {
    openTheUnlockWindow();
    tap(find<Layout>(find<LayerUnlock>())->part(kPayButton));
    seconds(1.5f);
  }

  void unlockTheGameByAVideo() {
    scriptedDevice().setVideoReady(true);
    openTheUnlockWindow();
    tap(find<Layout>(find<LayerUnlock>())->part(kVideoButton));
    finishVideo();
    seconds(1.5f);
  }

  void buyTheCoast() {
    tapAtHome(home_tag::kThemes);
    seconds(0.5f);
    for (int card = 0; card < kCoast; ++card) {
      const Vec2 from = windowCentre() + Vec2(150, 0);
      fingerDown(from);
      fingerMove(from - Vec2(300, 0));
      steps(10);
      fingerUp(from - Vec2(300, 0));
      seconds(1);
    }
    ASSERT_TRUE(find<ThemeMain>());
    tap(find<Layout>()->part(kThemeButton));
    seconds(1.5f);
  }

  void logInForTheFirstTime() {
    server_.emplace();
    server_->setProfile("1000001", "Ada");
    tapAtHome(home_tag::kFriends);
    tap(buttonOf(find<FBLoginLayer>(), kLogInButton));
    seconds(0.5f);
    scriptedDevice().reportFacebookToken("token");
    steps(1);
    settle();
    seconds(0.6f);
    tap(findText(TextId::Ok));
    seconds(0.5f);
  }

  void payToContinue() {
    StandInGame& game = play();
    inAStep([&game] {
      game.setScore(StandInGame::kContinueFrom);
      game.continueOrFinish([] {}, [] {});
    });
    seconds(0.5f);
    tap(buttonOf(find<ResurrectionLayer>(), kContinueButton));
    seconds(1);
  }

 protected:
  // A copy of the prepared profile, anew.
  std::string copyOfPrepared(const std::string& name) {
    const std::string copy = root_ + "/" + name;
    fs::remove_all(copy);
    fs::copy(prepared(), copy, fs::copy_options::recursive);
    return copy;
  }
  std::string prepared() const { return root_ + "/prepared"; }

  // Starts the program on the folder, reads the ledger and ends it.
  Ledger ledgerOnStart(const std::string& folder) {
    options.dataFolder = folder;
    launch();
    EXPECT_EQ(store().text("MyData"), gameData().getSavedData()) << "the record is not whole";
    const Ledger ledger = GetParam().ledger();
    endRun();
    return ledger;
  }

  // Plays the flow in a child on the folder, to its end; answers where the child may be killed.
  std::vector<KillPoint> survey(const std::string& folder) {
    const auto [child, pipe] = spawn(folder, std::nullopt);
    std::vector<KillPoint> points;
    for (KillPoint point{}; read(pipe, &point, sizeof point) == sizeof point;) points.push_back(point);
    close(pipe);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kFlowDone) << "the flow " << howItEnded(status);
    EXPECT_TRUE(!points.empty() && points.back().save < 0) << "the flow did not say where it ended";
    return points;
  }

  // Plays the flow in a child on the folder and kills it at that point.
  void killAt(const std::string& folder, const KillPoint& point) {
    const auto [child, pipe] = spawn(folder, point);
    char reached = 0;
    const bool stopped = read(pipe, &reached, 1) == 1;
    close(pipe);
    if (stopped) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(stopped) << "before it got " << describe(point) << ", the flow " << howItEnded(status);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(!stopped || killed) << "stopped " << describe(point) << ", the flow " << howItEnded(status)
                                    << " before it was killed";
  }

  std::string log_;

 private:
  std::pair<pid_t, int> spawn(const std::string& folder, std::optional<KillPoint> stop) {
    endRun();  // only a process without a program's threads is forked
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      playInChild(folder, ends[1], stop);
    }
    close(ends[1]);
    return {child, ends[0]};
  }

  // Without a point to stop at, tells the pipe after which steps and saves the store was written, and last
  // how many steps the flow took.
  [[noreturn]] void playInChild(const std::string& folder, int pipe, std::optional<KillPoint> stop) {
    const int inherited = failuresSoFar();
    const auto failed = [inherited] { return failuresSoFar() > inherited; };
    options.dataFolder = folder;
    launch();
    int step = 0;
    int saves = 0;
    std::int64_t written = store().writes();
    const auto tell = [pipe](KillPoint point) {
      if (write(pipe, &point, sizeof point) != sizeof point) _exit(kCheckFailed);
    };
    const auto stopHere = [pipe, &failed] {
      if (failed()) _exit(kCheckFailed);
      const char reached = 1;
      if (write(pipe, &reached, 1) != 1) _exit(kCheckFailed);
      for (;;) pause();
    };
    store().setSaveObserver([&] {
      if (settling_) return;
      ++saves;
      if (stop && stop->step == step + 1 && stop->save == saves) stopHere();
    });
    afterEachStep = [&] {
      ++step;
      if (!stop && store().writes() != written) {
        for (int save = 1; save < saves; ++save) tell({step, save});
        tell({step});
      }
      written = store().writes();
      saves = 0;
      if (stop && stop->step == step && stop->save == 0) stopHere();
    };
    (this->*GetParam().flow)();
    if (failed()) _exit(kCheckFailed);
    if (stop) _exit(kPointNotReached);
    tell({step, -1});
    _exit(kFlowDone);
  }

  // Until the server has answered all. Those steps are not counted: their number varies with the network.
  void settle() {
    settling_ = true;
    FakeServer::settle();
    settling_ = false;
  }

  void inAStep(std::function<void()> work) {
    stage().nextStep(std::move(work));
    steps(1);
  }
  void tapAtHome(std::convertible_to<int> auto... tags) {
    tap(find<Layout>()->part(tags...));
    seconds(0.5f);
  }
  void finishARun() {
    StandInGame& game = play();
    inAStep([&game] { game.finish(0, State::Fail); });
    seconds(2.5f);
  }
  void watchVideo(TextId caption) {
    scriptedDevice().setVideoReady(true);
    tap(findText(caption));
    finishVideo();
  }
  void openTheUnlockWindow() {
    tapAtHome(home_tag::kPlay);
    seconds(0.5f);
    tap(find<GamePages>()->icon(kLockedGame)->worldPosition());
    seconds(0.4f);
    ASSERT_TRUE(find<LayerUnlock>());
  }

  const std::string root_;
  std::optional<FakeServer> server_;  // in the child, once its program runs
  bool settling_ = false;
};

const Reward kRewards[] = {
    {"DailyGift", &RewardKillTest::startAfresh, &RewardKillTest::claimTheDailyGift,
     [] { return balanceAnd("taken today", gameData().getTodayLoginGift() == -1); }},
    {"OnlineGift", &RewardKillTest::visitToday, &RewardKillTest::openTheOnlineGift,
     [] {
       Ledger ledger = balanceAnd("gifts today", gameData().player().onlineGiftsToday);
       ledger.emplace("next gift at", gameData().player().nextOnlineGiftTime);
       return ledger;
     }},
    {"ResultChest", &RewardKillTest::visitToday, &RewardKillTest::watchAVideoForTheResultsChest,
     videosAndBalance},
    {"ResultVideo", &RewardKillTest::visitToday, &RewardKillTest::watchAVideoForTheResultsWatermelons,
     videosAndBalance},
    {"Mail", &RewardKillTest::visitToday, &RewardKillTest::claimAMail,
     [] { return balanceAnd("claimed", gameData().claimedMails().contains(kMail)); }},
    {"UnlockForWatermelons", &RewardKillTest::visitTodayWithThePriceOfTheLockedGame,
     &RewardKillTest::unlockTheGameForWatermelons,
     [] { return balanceAnd("locked", gameData().isGameLocked(kLockedGame)); }},
    {"UnlockByVideo", &RewardKillTest::visitToday, &RewardKillTest::unlockTheGameByAVideo,
     [] {
       return Ledger{{"locked", gameData().isGameLocked(kLockedGame)},
                     {"videos watched", gameData().player().videosWatched}};
     }},
    {"Theme", &RewardKillTest::visitTodayWithThePriceOfTheCoast, &RewardKillTest::buyTheCoast,
     [] { return balanceAnd("owned", gameData().isThemeOwned(kCoast)); }},
    {"FirstLogin", &RewardKillTest::visitToday, &RewardKillTest::logInForTheFirstTime,
     [] { return balanceAnd("rewarded", gameData().player().firstLoginRewarded); }},
    {"Continue", &RewardKillTest::visitTodayWithThePriceOfAContinue, &RewardKillTest::payToContinue, balance},
};

TEST_P(RewardKillTest, IsPaidWhollyOrNotAtAllWhereverTheProgramIsKilled) {
  options.dataFolder = prepared();
  fs::create_directories(prepared());
  (this->*GetParam().prepare)();
  endRun();
  const Ledger before = ledgerOnStart(copyOfPrepared("before"));

  const std::string surveyed = copyOfPrepared("survey");
  std::vector<KillPoint> points = survey(surveyed);
  ASSERT_FALSE(HasFailure());
  const int flowSteps = points.back().step;
  points.pop_back();
  const Ledger after = ledgerOnStart(surveyed);
  for (const auto& [part, value] : before) {
    EXPECT_NE(after.at(part), value) << part << " is the same after the flow";
  }
  ASSERT_FALSE(HasFailure());

  if (std::getenv("MV_SOAK_EVERY_STEP")) {
    std::erase_if(points, [](const KillPoint& point) { return point.save == 0; });
    for (int step = 1; step <= flowSteps; ++step) points.push_back({step});
  }
  for (const KillPoint& point : points) {
    const std::string killed = copyOfPrepared("killed");
    killAt(killed, point);
    EXPECT_THAT(ledgerOnStart(killed), testing::AnyOf(before, after)) << "killed " << describe(point);
  }
  EXPECT_THAT(log_, testing::Not(testing::HasSubstr("damaged")));
}

INSTANTIATE_TEST_SUITE_P(EveryReward, RewardKillTest, testing::ValuesIn(kRewards),
                         [](const auto& reward) { return std::string(reward.param.name); });

}  // namespace
}  // namespace mv
