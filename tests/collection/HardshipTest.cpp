// The program when the world is against it: killed in mid-play, with nowhere to save, with its store held
// by another program, or with a second copy started on its profile.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/store/Store.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/HomeTags.h"
#include "tests/support/DriveProcess.h"
#include "tests/support/GameTest.h"
#include "tests/support/NoPrivilege.h"
#include "tests/support/ProcessEnd.h"
#include "tests/support/StepBudgets.h"
#include "tests/support/StoreHolder.h"
#include "tools/drive/Harness.h"
#include "tools/drive/RandomPlayer.h"
#include "tools/drive/Runs.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Puts the running game under failures of its process, disk and profile, then compares the
// progress in memory with what a fresh start reads back. Most tests play through the fixture,
// which gives them a data folder and gathers the log; the kill test instead forks a player that
// reports over a pipe while the parent kills it and opens the profile it left. Limits, permissions
// and mounts outlive a failed check unless undone, so tests and destructor put them back. The
// program has to be ended before its folder is handed to another process or taken away.
int totalPlays() {
  int plays = 0;
  for (const auto& [key, game] : gameData().games()) plays += game.playCount;
  return plays;
}

// Goes from game to game for ever, and tells the pipe how many plays it has saved. Ends with status 1 where
// it cannot start or tell.
[[noreturn]] void playUntilKilled(const LaunchOptions& options, int pipe) {
  Harness harness(options);
  if (!harness.started()) _exit(1);
  const std::vector<std::string> keys = listedKeys();
  RandomPlayer player(options.seed);
  // Starting from the seed gives each child another first game: with 10 keys, seed 12 opens
  // keys[2], then keys[3].
  for (std::size_t turn = options.seed;; ++turn) {
    openGame(harness, keys[turn % keys.size()]);
    const int plays = totalPlays();
    // A pipe takes so few bytes whole or not at all, so a kill cannot leave half a number for the
    // reader.
    if (write(pipe, &plays, sizeof plays) != sizeof plays) _exit(1);
    for (int step = 0; step < 120; ++step) {
      player.act();
      harness.step();
      // Changes the progress 30 times a game, so that a kill can fall close to a change and not
      // only to the start of a play.
      if (step % 4 == 0) gameData().addWatermelons(1);
    }
  }
}

class HardshipTest : public GameTest {
 protected:
  HardshipTest() {
    options.dataFolder = testing::TempDir() + "hardship-" + std::to_string(getpid());
    fs::create_directories(options.dataFolder);
    // The sink holds this fixture's address, so the destructor has to take it out before the log
    // is gone.
    setLogSink([this](std::string_view line) { log += line; });
  }
  ~HardshipTest() override {
    if (mounted) {
      // The program goes first, while its folder is still there; the unmount comes before
      // remove_all, which cannot remove a mount point.
      endRun();
      umount2(options.dataFolder.c_str(), MNT_DETACH);
    }
    setLogSink({});
    // A test that stopped early may have left the folder read-only, and nothing in it could then
    // be deleted.
    fs::permissions(options.dataFolder, fs::perms::owner_all);
    fs::remove_all(options.dataFolder);
  }

  void playATowerToItsResult() {
    begin("Stack");
    ASSERT_TRUE(playUntil([this] { return resultIsShown(); }, [this] { hold(windowCentre(), 0.3f); }));
    expectResult();
  }

  void claimTheDailyGift() {
    seconds(0.5f);
    tap(findText("Claim"));
    ASSERT_TRUE(waitUntil([this] { return !find<LayerLogin>(); }, 3));
    EXPECT_EQ(gameData().getTodayLoginGift(), -1);
  }
  void openTheOnlineGift() {
    tap(find<Layout>()->part(home_tag::kGiftGroup, home_tag::kGiftButton));
    seconds(1);
    tap(windowCentre());
    ASSERT_TRUE(waitUntil([this] { return !find<TreasureChestLayer>(); }, 4));
  }

  // The longest step from now on.
  void timeSteps() {
    longestStep = {};
    afterEachStep = [this] { longestStep = std::max(longestStep, lastStep()); };
  }

  int timesSaid(std::string_view part) const {
    int times = 0;
    // Moves on by one character, so overlapping matches count too: "aa" is in "aaa" twice.
    for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++times;
    return times;
  }
  std::string storeFile() const { return options.dataFolder + "/store.db"; }

  std::string log;
  bool mounted = false;  // the data folder is a file system of the test's own
  std::chrono::microseconds longestStep{};
};

TEST_F(HardshipTest, TheRecordIsWholeWheneverTheProcessIsKilled) {
  // Text that is not a number gives 0, and then no kill is made.
  const char* wanted = std::getenv("MV_SOAK_KILLS");
  std::mt19937 chance(1);
  for (int left = wanted ? std::atoi(wanted) : 12; left > 0; --left) {
    options.seed = left;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Output still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t player = fork();
    if (player == 0) playUntilKilled(options, ends[1]);
    // While the parent kept this end open, the draining loop below would never see the end of the
    // pipe.
    close(ends[1]);

    int acknowledged = 0;
    // Blocks until the first play is reported, so the kill comes after something was saved; a
    // child that ended early gives 0 here.
    const bool playing = read(ends[0], &acknowledged, sizeof acknowledged) > 0;
    if (playing) usleep(chance() % 20'000);  // only to spread the kills over what the player does
    kill(player, SIGKILL);
    ASSERT_TRUE(isKilledBy(player, SIGKILL)) << "the player ended before it was killed";
    ASSERT_TRUE(playing);
    // Empties the pipe of what was told before the kill. After 1, 2 and 3, the final read returns
    // 0 and leaves 3 in place.
    while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
    }
    close(ends[0]);

    const Harness survivor(options);
    ASSERT_TRUE(survivor.started()) << "the killed program left its profile locked";
    ASSERT_EQ(store().text("MyData"), gameData().getSavedData());
    // Not equality: the player may have saved one more play and been killed before telling of it.
    ASSERT_GE(totalPlays(), acknowledged);
  }
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("damaged")));
}

TEST_F(HardshipTest, WithTheDiskFullTheGamePlaysOnAndSaysSo) {
  launch();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 0. An unprivileged process could not raise the hard one again.
  const rlimit full{0, usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error that
  // the program can handle.
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  playATowerToItsResult();
  // Reached even if the tower failed, since a fatal check leaves only the helper it stands in.
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, handler);
  EXPECT_THAT(log, testing::HasSubstr("cannot save"));

  // With room again, the next save carries all that was held back.
  gameData().addWatermelons(1);
  const std::string record = gameData().getSavedData();
  restart();
  EXPECT_EQ(store().text("MyData"), record);
}

// A file system of its own, filled to the last byte.
TEST_F(HardshipTest, OnAFullFileSystemTheGamePlaysOnAndSaysSo) {
  if (mount("hardship", options.dataFolder.c_str(), "tmpfs", 0, "size=16m,mode=0700") != 0) {
    GTEST_SKIP() << "no file system can be made here: " << std::strerror(errno);
  }
  mounted = true;
  launch();
  const std::string filler = options.dataFolder + "/filler";
  {
    std::ofstream fill(filler, std::ios::binary);
    const std::string block(1 << 16, 'x');
    // At most 256 blocks of 64 KiB fit in 16 MiB; the first that fails ends the loop.
    while (fill.write(block.data(), block.size())) {
    }
  }
  // Takes the room too small for a block. Without the flush, a byte would only reach the stream's
  // buffer and seem to fit.
  for (std::ofstream byte(filler, std::ios::app | std::ios::binary); byte.put('x').flush();) {
  }
  playATowerToItsResult();
  EXPECT_THAT(log, testing::HasSubstr("cannot save"));

  fs::remove(filler);
  gameData().addWatermelons(1);
  const std::string record = gameData().getSavedData();
  restart();
  EXPECT_EQ(store().text("MyData"), record);
}

TEST_F(HardshipTest, WithAReadOnlyFolderTheSavedProgressShowsAndPlayGoesOn) {
  launch();
  gameData().addWatermelons(5000);
  gameData().unlockGame("2048");
  playATowerToItsResult();
  const std::string saved = gameData().getSavedData();
  const int plays = totalPlays();

  endRun();
  fs::permissions(options.dataFolder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    // Root passes over permission bits, so the folder would still be writable to it. The run ends
    // inside this scope as well.
    const NoPrivilege asAnyUser;
    log.clear();
    launch();
    EXPECT_EQ(gameData().getSavedData(), saved);
    EXPECT_FALSE(gameData().isGameLocked("2048"));
    playATowerToItsResult();
    EXPECT_EQ(totalPlays(), plays + 1);
    endRun();
  }
  EXPECT_EQ(std::ranges::count(log, '\n') + !log.empty(), 1) << log;
  EXPECT_THAT(log, testing::HasSubstr("Progress cannot be saved"));

  fs::permissions(options.dataFolder, fs::perms::owner_all);
  launch();
  // The play made while read-only is absent here, as it lived in memory alone.
  EXPECT_EQ(gameData().getSavedData(), saved);
}

TEST_F(HardshipTest, WithTheStoreHeldByAnotherProgramNoStepWaitsAndNothingIsLost) {
  StoreHolder holder(storeFile());
  launch();
  ASSERT_TRUE(holder.take());
  timeSteps();
  claimTheDailyGift();
  playATowerToItsResult();
  EXPECT_LT(longestStep.count(), budget::kLongestStep);
  const std::string record = gameData().getSavedData();
  // Shows that the hold really kept the save out of the file; otherwise the checks after it would
  // prove little.
  EXPECT_NE(valueInFile(storeFile(), "MyData"), record);

  holder.letGo();
  steps(1);
  EXPECT_EQ(valueInFile(storeFile(), "MyData"), record);
  EXPECT_EQ(timesSaid("another program holds it"), 1) << log;

  // Held as the program ends, and let go of a moment later.
  ASSERT_TRUE(holder.take());
  gameData().addWatermelons(7);
  const std::string ended = gameData().getSavedData();
  // The restart begins with the store still held, so the ending program has to outlast the hold to
  // save the 7.
  holder.letGoAfter(300ms);
  restart();
  EXPECT_EQ(gameData().getSavedData(), ended);
  EXPECT_EQ(gameData().getTodayLoginGift(), -1);
}

TEST_F(HardshipTest, ASecondCopyOnTheProfileDoesNotStartAndTheFirstLosesNothing) {
  launch();
  restart();  // past the daily gift, which the first visit of a day shows
  DriveProcess second(options);
  // Noted now but checked after the first copy has ended, once the second has also been told to
  // play.
  const bool secondStarted = second.obey("frames 1").has_value();
  openTheOnlineGift();
  const int paid = gameData().watermelons();
  second.obey("start 2048");
  second.obey("frames 60");
  endRun();
  EXPECT_FALSE(secondStarted);
  EXPECT_EQ(second.end(), EXIT_FAILURE) << second.said();
  EXPECT_THAT(second.said(), HasSubstr("another copy of the game is playing on the progress in"));
  launch();
  EXPECT_EQ(gameData().watermelons(), paid);
  const int plays = gameData().games().at("2048").playCount;
  endRun();

  // A first copy that is killed leaves the profile to the next.
  DriveProcess first(options);
  EXPECT_THAT(first.obey("start 2048").value_or(""), HasSubstr(R"("started":true)"));
  first.kill();
  // 137, the shell's way of giving a death by signal 9.
  EXPECT_EQ(first.end(), 128 + SIGKILL) << first.said();
  launch();
  EXPECT_EQ(gameData().games().at("2048").playCount, plays + 1);
}

}  // namespace
}  // namespace mv
