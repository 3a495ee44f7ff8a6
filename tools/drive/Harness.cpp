/*
 * Launches, steps and shuts down the program, and keeps the options, the data folder, the problems
 * and the drawing times through a restart. A launch mounts the folders first, then writes the
 * settings and the stored keys, fixes the clock and the random seed, and starts the application
 * last, so that it starts up on all of these. Where the mount fails there is no application, and
 * started() stays false.
 */
#include "tools/drive/Harness.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/GameApplication.h"
#include "core/config/Settings.h"
#include "core/data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/store/Store.h"
#include "host/Lifecycle.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

std::string makeTemporaryFolder() {
  std::error_code error;
  std::string path = fs::temp_directory_path(error) / "marblevane-XXXXXX";
  // mkdtemp writes the real name over the X's in the string's own buffer, so path then names the
  // folder it made.
  if (mkdtemp(path.data())) return path;
  logLine("cannot make a temporary folder like " + path);
  std::exit(EXIT_FAILURE);
}

}  // namespace

Harness::Harness(LaunchOptions options)
    : options_(std::move(options)), ownsDataFolder_(options_.dataFolder.empty()) {
  // Stored among the options, so that a restart finds the same folder; ownsDataFolder_ was settled
  // before, while the option was still empty.
  if (ownsDataFolder_) options_.dataFolder = makeTemporaryFolder();
  if (!options_.theme.empty()) options_.store.emplace_back("THEME", options_.theme);
  launch();
}

Harness::~Harness() {
  shutDown();
  std::error_code error;
  if (ownsDataFolder_) fs::remove_all(options_.dataFolder, error);
}

void Harness::launch() {
  device_ = std::make_unique<ScriptedDevice>();
  device_->setLanguage(options_.language == "cn" ? "zh" : options_.language);
  if (!mountFolders(assetsBesideProgram(), options_.dataFolder)) return;
  if (!options_.server.empty()) settings().gameServer = settings().socialNetwork = options_.server;
  {
    const Store::Batch together;  // however many keys there are, they are saved at once
    // Taken out of the options, so that a restart does not write them again over what the program
    // has saved since.
    for (const auto& [key, value] : std::exchange(options_.store, {})) store().setText(key, value);
  }
  wallClock().fixAt(options_.time);
  seedRandom(options_.seed);
  stage().setFrameSize(options_.screen);
  application_ = std::make_unique<GameApplication>();
  // A failed start-up leaves the application in place: started() is true, and the failure is told
  // among the problems.
  if (!application_->startUp()) reportProblem("the program did not start up");
}

void Harness::restart(std::int64_t secondsLater) {
  // Read before the shutdown, for launch fixes the new clock at it: from 1000, 60 seconds later is
  // 1060.
  options_.time = wallClock().now() + secondsLater;
  clearStage();
  collectProblems();
  application_.reset();
  shutDown();
  launch();
}

std::int64_t Harness::step() {
  using namespace std::chrono;
  // Scripted time flies; a server needs the real kind. Pictures from outside come in the step after they
  // were asked for, however long the machine takes to read them.
  httpClient().waitForTraffic();
  textures().waitForOutsidePictures();
  // Taken after both waits, so they do not count as time of the step.
  const auto began = steady_clock::now();
  stage().step();
  return duration_cast<microseconds>(steady_clock::now() - began).count();
}

bool Harness::startGame(const std::string& key) { return gameData().changeScene(key, 0); }

void Harness::touch(TouchPhase phase, int finger, Vec2 position) {
  stage().input().queueTouch(phase, finger, position);
}

void Harness::tilt(Vec2 tilt) { stage().input().setTilt(tilt); }

void Harness::enterBackground() { application_->enterBackground(); }

void Harness::enterForeground() { application_->enterForeground(); }

std::optional<std::int64_t> Harness::draw() {
  using namespace std::chrono;
  const auto began = steady_clock::now();
  if (!paintStage(options_.screen)) return std::nullopt;
  return drawMicros_.emplace_back(duration_cast<microseconds>(steady_clock::now() - began).count());
}

bool Harness::saveShot(const std::string& file) {
  if (!draw()) return false;
  const auto image = snapshotStage(options_.screen);
  return image && image->savePng(file);
}

std::vector<std::int64_t> Harness::takeDrawMicros() { return std::exchange(drawMicros_, {}); }

void Harness::clearStage() { stage().clear(); }

std::vector<std::string> Harness::takeProblems() {
  collectProblems();
  return std::exchange(problems_, {});
}

void Harness::collectProblems() {
  // Unqualified, the name would find the member, which calls this method again without end.
  for (std::string& problem : mv::takeProblems()) problems_.push_back(std::move(problem));
}

}  // namespace mv
