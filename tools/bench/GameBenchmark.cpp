// Measures the launch, and every game under random play, against a bare window in the same run. It needs
// no display: frames are drawn offscreen and sounds are decoded and mixed into nothing.
//
// It exits with 1 if a figure is over its budget.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "shell/selection/SelectGameLayer.h"
#include "tools/drive/Harness.h"
#include "tools/drive/RandomPlayer.h"
#include "tools/drive/Runs.h"

namespace mv {
namespace {

constexpr double kStepBudget = 0.5;  // ms, at the 99th percentile
constexpr int kDrawCallBudget = 150;
constexpr double kStartBudget = 50;    // ms, up to the game's first frame
constexpr double kLaunchBudget = 2;    // times the bare window's
constexpr double kMemoryBudget = 100;  // MiB above the bare window's
constexpr double kMemoryNoise = 1;     // MiB; what the allocator's mood is worth

constexpr int kStepsPerGame = 60 * kStepsPerSecond;
constexpr int kStepsBetweenFrames = 120;
constexpr int kLaunches = 21;
constexpr char kFirstFrameFlag[] = "--first-frame";

template <class Work>
double millisOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

long peakKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The real program with a window and a mixer.
class Rig {
 public:
  Rig() : window_(openDevices()), harness_({}) {}

  Harness& harness() { return harness_; }
  void drawFrame() {
    window_.present();
    window_.renderer().finish();
  }

 private:
  static Window& openDevices() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Window* window = Window::openUnseen(LaunchOptions().screen);
    if (!window || !audio().openDevice()) std::exit(2);
    return *window;
  }

  Window& window_;
  Harness harness_;
};

struct Launch {
  double millis;
  double peakMib;
};

// Starts a program and waits until it prints its peak memory.
class Launcher {
 public:
  Launcher(const std::string& program, const char* argument = "")
      : program_(std::filesystem::read_symlink("/proc/self/exe").parent_path() / program),
        command_(std::string("exec \"$MV_PROGRAM\" ") + argument) {}

  void launch() {
    setenv("MV_PROGRAM", program_.c_str(), 1);  // so that no folder name can change the command
    FILE* output = nullptr;
    times_.push_back(millisOf([&] {
      output = popen(command_.c_str(), "r");
      if (!output || std::fscanf(output, "%ld", &kib_) != 1) std::exit(2);
    }));
    pclose(output);
  }

  // The median.
  Launch result() const { return {percentile(times_, 0.5), kib_ / 1024.0}; }

 private:
  std::string program_;
  std::string command_;
  std::vector<double> times_;
  long kib_ = 0;
};

// Taken in turns, so that whatever else the machine does weighs on both alike.
std::pair<Launch, Launch> timeLaunches() {
  Launcher bare("bare_window");
  Launcher home("bench_games", kFirstFrameFlag);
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

int showFirstFrame() {
  Rig rig;
  rig.harness().step();
  rig.drawFrame();
  std::printf("%ld\n", peakKib());
  return std::fflush(stdout);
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
  for (const std::string& key : keys) visit(rig, key);
  const double second = peakKib() / 1024.0;
  std::printf("peak memory: %.1f MiB after one round, %.1f after two; the bare window's is %.1f", first,
              second, bare.peakMib);
  report.endLine(first <= bare.peakMib + kMemoryBudget && second <= first + kMemoryNoise);
  return report.allWithin() ? 0 : 1;
}

}  // namespace
}  // namespace mv

int main(int count, char** words) {
  const std::vector<std::string> keys(words + 1, words + count);
  return keys == std::vector<std::string>{mv::kFirstFrameFlag} ? mv::showFirstFrame()
                                                               : mv::measureEverything(keys);
}
