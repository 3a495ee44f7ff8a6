// Measures the launch, and every game under random play, against a bare window in the same run; then, each in
// a process of its own, the program against servers on loopback that answer hugely, and a ranking of
// thousands of friends with stored portraits flung to its end. It needs no display: frames are drawn
// offscreen and sounds are decoded and mixed into nothing.
//
// It exits with 1 if a figure is over its budget.
#include <httplib.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "core/social/FBManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/layout/Layout.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "engine/ui/TableView.h"
#include "shell/gifts/LayerMail.h"
#include "shell/home/HomeTags.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/social/RankingPanel.h"
#include "tools/bench/Rig.h"
#include "tools/drive/Harness.h"
#include "tools/drive/RandomPlayer.h"
#include "tools/drive/Runs.h"
#include "tools/drive/SceneSearch.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr double kStepBudget = 0.5;  // ms, at the 99th percentile
constexpr int kDrawCallBudget = 150;
constexpr double kStartBudget = 50;    // ms, up to the game's first frame
constexpr double kLaunchBudget = 2;    // times the bare window's
constexpr double kMemoryBudget = 100;  // MiB above the bare window's
constexpr double kMemoryNoise = 1;     // MiB, of the memory in use after a round

constexpr int kStepsPerGame = 60 * kStepsPerSecond;
constexpr int kStepsBetweenFrames = 120;
constexpr int kLaunches = 21;

// With large answers from the servers. In ms, but for the memory.
constexpr char kLargeAnswersFlag[] = "--large-answers";
constexpr int kLargeLists = 100'000;
constexpr double kOpeningBudget = 50;      // no step over it while a window opens
constexpr double kArrivingStepBudget = 3;  // at the 99th percentile, while the friends' records come in
constexpr double kLongestStepBudget = 50;
constexpr int kLeastRecordsAsked = 50;  // in the time below
constexpr float kArrivingSeconds = 15;
constexpr double kLargeMemoryBudget = 300;  // MiB

// A profile that a login left, with no server. In ms, but for the memory.
constexpr char kStoredPortraitsFlag[] = "--stored-portraits";
constexpr int kStoredFriends = 5'000;
constexpr int kPortraitSide = 64;
constexpr int kDistinctPortraits = 16;
constexpr int kStepsBetweenRankingFrames = 4;
constexpr int kPlainFrames = 10;     // of the home screen, before, to judge the others by
constexpr float kFlingLength = 600;  // design units, in as many moves as below: each as fast as a glide goes
constexpr int kFlingMoves = 5;
constexpr float kGlideSeconds = 0.75f;  // before the next fling
constexpr int kMostFlings = 1'000;
constexpr double kRankingStepBudget = 25;     // no step over it while the ranking opens or flings
constexpr double kRankingDrawBudget = 50;     // the longest frame: none waits for a portrait's decode
constexpr double kRankingTextureBudget = 32;  // MiB, after the fling: what is out of view is let go
constexpr double kRankingInUseBudget = 64;    // MiB, after the fling: so are the portraits' files

template <class Work>
double millisOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// In MiB, of every allocation that is still held, the driver's among them.
double inUseMib() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

struct Launch {
  double millis;
  double peakMib;
};

// Another program in this program's folder.
FILE* startBeside(const std::string& program, const std::string& argument) {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  setenv("MV_PROGRAM", path.c_str(), 1);  // so that no folder name can change the command
  return popen(("exec \"$MV_PROGRAM\" " + argument).c_str(), "r");
}

// Starts a program and waits until it prints its peak memory.
class Launcher {
 public:
  Launcher(std::string program, std::string argument = {})
      : program_(std::move(program)), argument_(std::move(argument)) {}

  void launch() {
    FILE* output = nullptr;
    times_.push_back(millisOf([&] {
      output = startBeside(program_, argument_);
      if (!output || std::fscanf(output, "%ld", &kib_) != 1) std::exit(2);
    }));
    pclose(output);
  }

  // The median.
  Launch result() const { return {percentile(times_, 0.5), kib_ / 1024.0}; }

 private:
  std::string program_;
  std::string argument_;
  std::vector<double> times_;
  long kib_ = 0;
};

// Taken in turns, so that whatever else the machine does weighs on both alike.
std::pair<Launch, Launch> timeLaunches() {
  Launcher bare("bare_window");
  Launcher home("bench_launch");
  for (int i = 0; i < kLaunches; ++i) {
    bare.launch();
    home.launch();
  }
  return {bare.result(), home.result()};
}

struct Figures {
  double start = 0;
  std::vector<double> steps;
  int drawCalls = 0;
};

// As a player comes to it: from the selection, which drops the pictures of the game before. The seed
// and the clock are the same for every visit, so whatever a second round adds to the memory was kept.
Figures visit(Rig& rig, const std::string& key) {
  Harness& harness = rig.harness();
  seedRandom(LaunchOptions().seed);
  wallClock().fixAt(LaunchOptions().time);
  stage().showScene(SelectGameLayer::createScene(0));
  for (int step = 0; step < 2 * kStepsPerSecond; ++step) harness.step();
  rig.drawFrame();

  Figures figures;
  figures.start = millisOf([&] {
    harness.startGame(key);
    harness.step();
    rig.drawFrame();
  });
  openGame(harness, key);
  RandomPlayer player(1, RandomPlayer::Reach::AsAPerson);
  for (int step = 0; step < kStepsPerGame; ++step) {
    player.act();
    figures.steps.push_back(millisOf([&] { harness.step(); }));
    if (step % 10 == 0) figures.drawCalls = std::max(figures.drawCalls, countDrawCalls());
    if (step % kStepsBetweenFrames == 0) rig.drawFrame();
    if (runIsOver()) {
      player.liftFingers();
      openGame(harness, key);
    }
  }
  player.liftFingers();
  return figures;
}

class Report {
 public:
  void game(const std::string& key, const Figures& figures) {
    const double slow = percentile(figures.steps, 0.99);
    std::printf("%-16s %9.1f %10.3f %10.3f %11d", key.c_str(), figures.start, percentile(figures.steps, 0.5),
                slow, figures.drawCalls);
    endLine(figures.start <= kStartBudget && slow <= kStepBudget && figures.drawCalls <= kDrawCallBudget);
  }

  void endLine(bool withinBudget) {
    std::puts(withinBudget ? "" : "  OVER BUDGET");
    allWithin_ = allWithin_ && withinBudget;
  }
  bool allWithin() const { return allWithin_; }

 private:
  bool allWithin_ = true;
};

// The social network and the game server in one, on loopback: a mail list and a friends list of 100,000
// each, and a record for every friend.
class LargeServer {
 public:
  static constexpr char kOwnId[] = "1234567";

  LargeServer()
      : mails_(listOf("msg", [](int number) { return format(R"({"id":"%d","coin":"1"})", number + 1); })),
        friends_(listOf("data", [](int number) {
          return format(R"({"id":"%d","name":"F%d"})", kFirstFriend + number, number);
        })) {
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      serve(request.path, response);
    });
    server_.Post(".*", [](const httplib::Request&, httplib::Response& response) { response.body = "ok"; });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }
  ~LargeServer() { server_.stop(); }

  std::string address() const { return format("http://127.0.0.1:%d", port_); }
  int recordsAsked() const { return recordsAsked_; }

 private:
  static constexpr int kFirstFriend = 1'000'000;

  static std::string listOf(const char* member, const std::function<std::string(int)>& entry) {
    std::string list = format(R"({"%s":[)", member);
    for (int number = 0; number < kLargeLists; ++number) list += entry(number) + ",";
    list.back() = ']';
    return list + "}";
  }

  void serve(const std::string& path, httplib::Response& response) {
    response.set_header("Connection", "close");
    if (path == "/me") {
      response.body = format(R"({"id":"%s","name":"Ada"})", kOwnId);
    } else if (path == "/me/friends") {
      response.body = friends_;
    } else if (path == "/mv5/mail.html") {
      response.body = mails_;
    } else if (path.starts_with("/mv5/userdata/") && path.find(kOwnId) == std::string::npos) {
      ++recordsAsked_;
      response.body = format(R"({"msg":"0---Stack*%d*1*0"})", recordsAsked_ % 500);
    } else {
      response.status = 404;
    }
  }

  std::string mails_;
  std::string friends_;
  httplib::Server server_;
  int port_ = 0;
  std::jthread thread_;
  std::atomic<int> recordsAsked_ = 0;
};

// Steps the program, timing each step, and draws a frame every so many steps, timing that too.
class Timeline {
 public:
  Timeline(Rig& rig, int stepsBetweenFrames) : rig_(rig), stepsBetweenFrames_(stepsBetweenFrames) {}

  void step() {
    steps_.push_back(static_cast<double>(rig_.harness().step()) / 1000);
    if (steps_.size() % stepsBetweenFrames_ == 0) draws_.push_back(rig_.drawFrame());
  }
  void stepFor(float seconds) {
    for (int left = static_cast<int>(seconds * kStepsPerSecond); left > 0; --left) step();
  }
  void stepWhile(const std::function<bool()>& waiting, float mostSeconds) {
    for (int left = static_cast<int>(mostSeconds * kStepsPerSecond); left > 0 && waiting(); --left) step();
  }
  void tap(Vec2 place) {
    rig_.harness().touch(TouchPhase::Began, 0, place);
    step();
    step();
    rig_.harness().touch(TouchPhase::Ended, 0, place);
    step();
  }
  // The finger goes the same way in each of `moves` steps, and up at once.
  void drag(Vec2 from, Vec2 to, int moves) {
    rig_.harness().touch(TouchPhase::Began, 0, from);
    step();
    for (int move = 1; move <= moves; ++move) {
      rig_.harness().touch(TouchPhase::Moved, 0, lerp(from, to, static_cast<float>(move) / moves));
      step();
    }
    rig_.harness().touch(TouchPhase::Ended, 0, to);
    step();
  }

  // Starts the count of steps, and of frames, anew.
  void clear() {
    steps_.clear();
    draws_.clear();
  }
  const std::vector<double>& steps() const { return steps_; }  // ms
  const std::vector<double>& draws() const { return draws_; }  // ms
  double slowestStep() const { return steps_.empty() ? 0 : *std::ranges::max_element(steps_); }
  double slowestDraw() const { return draws_.empty() ? 0 : *std::ranges::max_element(draws_); }

 private:
  Rig& rig_;
  std::size_t stepsBetweenFrames_;
  std::vector<double> steps_;  // ms
  std::vector<double> draws_;  // ms
};

constexpr Vec2 kOnCover{5, 5};

Vec2 homeButton(int tag) {
  Layout* home = findInScene<Layout>();
  const Node* button = home ? home->part(tag) : nullptr;
  return button ? button->worldBox().centre() : Vec2();
}

int failed(const char* measure, const char* why) {
  std::printf("%s: %s\n", measure, why);
  return 2;
}

class LargeAnswers {
 public:
  LargeAnswers() : rig_(optionsFor(server_)) {}

  int measure() {
    // The home screen asks for the mails as it opens, and the daily gift covers it.
    timeline_.stepWhile([] { return httpClient().pendingCount() > 0; }, 60);
    timeline_.stepFor(1.1f);
    timeline_.tap(kOnCover);
    timeline_.stepFor(0.5f);
    timeline_.clear();
    timeline_.tap(homeButton(home_tag::kFirstSlot));
    timeline_.stepFor(0.5f);
    const double mailOpening = timeline_.slowestStep();
    if (!findInScene<LayerMail>()) return failed(kName, "the mail window did not open");
    timeline_.tap(kOnCover);
    timeline_.stepFor(0.5f);

    timeline_.clear();
    social().onFacebookLoginOk("token");
    timeline_.stepWhile([] { return social().friends().size() < kLargeLists; }, 60);
    if (social().friends().size() < kLargeLists) return failed(kName, "the friends list did not come");
    const int asked = server_.recordsAsked();
    timeline_.stepFor(kArrivingSeconds);
    const double arrivingP99 = percentile(timeline_.steps(), 0.99);
    const double arrivingMax = timeline_.slowestStep();
    const int records = server_.recordsAsked() - asked;

    // The offer of the reward for logging in covers the screen.
    timeline_.tap(kOnCover);
    timeline_.stepFor(0.5f);
    timeline_.clear();
    timeline_.tap(homeButton(home_tag::kFriends));
    timeline_.stepFor(0.5f);
    const double rankingOpening = timeline_.slowestStep();
    if (!findInScene<FBBuddyLayer>()) return failed(kName, "the ranking did not open");
    const double memory = peakKib() / 1024.0;

    std::printf(
        "large answers, %d mails and %d friends: the mail window opens in steps of at most %.1f ms; "
        "while the friends come in, p99 %.2f ms, max %.1f ms, %d records asked in %.0f s; the ranking "
        "opens in steps of at most %.1f ms; peak memory %.1f MiB",
        kLargeLists, kLargeLists, mailOpening, arrivingP99, arrivingMax, records, kArrivingSeconds,
        rankingOpening, memory);
    const bool within = mailOpening <= kOpeningBudget && arrivingP99 <= kArrivingStepBudget &&
                        arrivingMax <= kLongestStepBudget && records >= kLeastRecordsAsked &&
                        rankingOpening <= kOpeningBudget && memory <= kLargeMemoryBudget;
    std::puts(within ? "" : "  OVER BUDGET");
    return within ? 0 : 1;
  }

 private:
  static constexpr char kName[] = "large answers";

  static LaunchOptions optionsFor(const LargeServer& server) {
    LaunchOptions options;
    options.server = server.address();
    return options;
  }

  LargeServer server_;
  Rig rig_;
  Timeline timeline_{rig_, kStepsBetweenFrames};
};

// A profile as a login leaves it, in a folder of its own: the player and its friends in the store, and a
// portrait of noise for each beside it, a few pictures copied under every id. It is removed at the end.
class StoredProfile {
 public:
  static constexpr char kOwnId[] = "1234567";

  StoredProfile() : folder_(fs::temp_directory_path() / "marblevane-portraits-XXXXXX") {
    if (!mkdtemp(folder_.data())) std::exit(2);
    std::mt19937 chance(1);
    for (int number = 0; number < kDistinctPortraits; ++number) {
      Bitmap noise(kPortraitSide, kPortraitSide);
      for (int row = 0; row < kPortraitSide; ++row) {
        for (int column = 0; column < kPortraitSide; ++column) {
          const auto bits = chance();
          noise.at(column, row) = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16), 255};
        }
      }
      if (!noise.savePng(portraitOf(friendId(number)))) std::exit(2);
    }
    std::error_code error;
    for (int number = kDistinctPortraits; number <= kStoredFriends && !error; ++number) {
      const std::string id = number < kStoredFriends ? friendId(number) : kOwnId;
      fs::copy_file(portraitOf(friendId(number % kDistinctPortraits)), portraitOf(id), error);
    }
    if (error) std::exit(2);
  }
  ~StoredProfile() {
    std::error_code error;
    fs::remove_all(folder_, error);
  }
  StoredProfile(const StoredProfile&) = delete;
  StoredProfile& operator=(const StoredProfile&) = delete;

  LaunchOptions options() const {
    LaunchOptions options;
    options.dataFolder = folder_;
    options.store = {{"FB_ME", std::string(kOwnId) + "|Ada"}, {"FB_F_NUM", std::to_string(kStoredFriends)}};
    for (int number = 0; number < kStoredFriends; ++number) {
      options.store.emplace_back(format("FB_F_%d", number), format("Stack*%d*1*0|%s|F%d", 1 + number % 1000,
                                                                   friendId(number).c_str(), number));
    }
    return options;
  }

 private:
  static std::string friendId(int number) { return std::to_string(kFirstFriend + number); }
  std::string portraitOf(const std::string& id) const { return fs::path(folder_) / (id + ".png"); }

  static constexpr int kFirstFriend = 2'000'000;
  std::string folder_;
};

// Opens the total ranking of the stored friends from the home screen and flings it to its end, as a player's
// finger would, drawing frames as it goes: portraits are read and let go all the way down.
class StoredPortraits {
 public:
  StoredPortraits() : rig_(profile_.options()) {}

  int measure() {
    timeline_.stepFor(0.5f);
    timeline_.tap(kOnCover);  // beside the daily gift
    timeline_.stepFor(0.5f);
    double plainDraw = 0;
    for (int frame = 0; frame < kPlainFrames; ++frame) plainDraw = std::max(plainDraw, rig_.drawFrame());

    timeline_.clear();
    timeline_.tap(homeButton(home_tag::kFriends));
    timeline_.stepFor(0.5f);
    auto* ranking = findInScene<FBBuddyLayer>();
    if (!ranking) return failed(kName, "the ranking did not open");
    TableView* table = tableIn(ranking);
    if (!table) return failed(kName, "the ranking has no table");
    // A finger that goes up shows the rows further down; it flings again while they still glide.
    const Vec2 from = table->worldBox().centre() - Vec2(0, kFlingLength / 2);
    for (int fling = 0; fling < kMostFlings && !atTheEnd(*table); ++fling) {
      timeline_.drag(from, from + Vec2(0, kFlingLength), kFlingMoves);
      timeline_.stepFor(kGlideSeconds);
    }
    timeline_.stepFor(1);  // and they come to rest
    if (!atTheEnd(*table)) return failed(kName, "the ranking did not come to its end");
    const double stepP99 = percentile(timeline_.steps(), 0.99);
    const double stepMax = timeline_.slowestStep();
    const double drawMax = timeline_.slowestDraw();
    const double textures = static_cast<double>(mv::textures().byteCount()) / (1 << 20);
    const double inUse = inUseMib();
    const double peak = peakKib() / 1024.0;

    std::printf(
        "stored portraits, %d friends: their ranking opens and flings to its end in %zu steps, p99 %.2f ms, "
        "max %.1f ms; the longest of its %zu frames %.1f ms, the home screen's %.1f ms; then textures "
        "%.1f MiB, memory in use %.1f MiB, peak memory %.1f MiB",
        kStoredFriends, timeline_.steps().size(), stepP99, stepMax, timeline_.draws().size(), drawMax,
        plainDraw, textures, inUse, peak);
    const bool within = stepMax <= kRankingStepBudget && drawMax <= kRankingDrawBudget &&
                        textures <= kRankingTextureBudget && inUse <= kRankingInUseBudget &&
                        peak <= kLargeMemoryBudget;
    std::puts(within ? "" : "  OVER BUDGET");
    return within ? 0 : 1;
  }

 private:
  static constexpr char kName[] = "stored portraits";

  static TableView* tableIn(Node* root) {
    for (Node* node : subtreeOf(root)) {
      if (auto* table = dynamic_cast<TableView*>(node)) return table;
    }
    return nullptr;
  }
  // Its last row is in view: the foot of what it scrolls stands at its own.
  static bool atTheEnd(const TableView& table) { return table.offset().y > -1; }

  StoredProfile profile_;
  Rig rig_;
  Timeline timeline_{rig_, kStepsBetweenRankingFrames};
};

// In a process of its own, so that its memory is its own.
bool measureApart(const char* flag) {
  FILE* output = startBeside("bench_games", flag);
  if (!output) std::exit(2);
  char line[1024];
  while (std::fgets(line, sizeof line, output)) std::fputs(line, stdout);
  const int status = pclose(output);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int measureEverything(std::vector<std::string> keys) {
  Report report;
  const auto [bare, home] = timeLaunches();
  std::printf("first frame: %.0f ms, %.2f times the bare window's %.0f ms", home.millis,
              home.millis / bare.millis, bare.millis);
  report.endLine(home.millis <= kLaunchBudget * bare.millis);

  Rig rig;
  if (keys.empty()) keys = listedKeys();
  std::printf("%-16s %9s %10s %10s %11s\n", "game", "start ms", "median ms", "p99 ms", "draw calls");
  for (const std::string& key : keys) report.game(key, visit(rig, key));
  const double first = peakKib() / 1024.0;
  const double firstInUse = inUseMib();
  for (const std::string& key : keys) visit(rig, key);
  const double second = peakKib() / 1024.0;
  const double secondInUse = inUseMib();
  // A second round keeps nothing if what is in use at its end is what was in use at the first one's. The
  // peak itself can still rise by a few MiB: it is set by where a large picture finds room in the heap,
  // which depends on what every game before left where.
  std::printf(
      "peak memory: %.1f MiB after one round, %.1f after two; the bare window's is %.1f; in use "
      "after each round %.1f and %.1f",
      first, second, bare.peakMib, firstInUse, secondInUse);
  report.endLine(second <= bare.peakMib + kMemoryBudget && secondInUse <= firstInUse + kMemoryNoise);
  std::fflush(stdout);
  const bool largeWithin = measureApart(kLargeAnswersFlag);
  const bool portraitsWithin = measureApart(kStoredPortraitsFlag);
  return report.allWithin() && largeWithin && portraitsWithin ? 0 : 1;
}

}  // namespace
}  // namespace mv

int main(int count, char** words) {
  const std::vector<std::string> keys(words + 1, words + count);
  if (keys == std::vector<std::string>{mv::kLargeAnswersFlag}) return mv::LargeAnswers().measure();
  if (keys == std::vector<std::string>{mv::kStoredPortraitsFlag}) return mv::StoredPortraits().measure();
  return mv::measureEverything(keys);
}
