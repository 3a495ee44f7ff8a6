// A fixture that plays the real program: start-up, baked content, a store in a temporary folder, and a
// fixed seed and clock. It fails the test if content was missing or a node outlives the program.
//
//   TEST_F(TowerTest, ADroppedBoxScores) {
//     auto* game = startGame<TowerGame>("Tower");
//     tap(windowCentre());
//     ASSERT_TRUE(waitUntil([&] { return game->score() == 1; }));
//     EXPECT_TRUE(heard("Tower_land"));
//   }
//
// A found node is good until it is removed; keep one that may go in a `Ref`.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/Stage.h"
#include "host/scripted/ScriptedDevice.h"
#include "tools/drive/LaunchOptions.h"
#include "tools/drive/SceneSearch.h"

namespace mv {

class Harness;

class AppTest : public testing::Test {
 protected:
  using Condition = std::function<bool()>;

  AppTest();
  ~AppTest() override;

  // Starts the program with `options`, at the home screen. Whatever needs it running does so by itself.
  // Called again, it ends the run before and begins afresh, with a new profile.
  void launch();
  // Ends the program and starts it again on the same profile.
  void restart(std::int64_t secondsLater = 0);
  // Ends the program. Whatever needs it running next starts it again.
  void endRun();
  // Through the scene switch, and one step. Answers the first T in the new scene.
  template <class T = Scene>
  T* startGame(const std::string& key) {
    switchTo(key);
    T* game = find<T>();
    EXPECT_TRUE(game) << "the scene of " << key << " does not hold what was asked for";
    return game;
  }
  // Replaces the scene with an empty one, to try a screen or a part on its own.
  Scene& emptyScene();
  Scene& scene();

  void steps(int count);
  void seconds(float time);
  // The longest of the steps taken here since the last call, in microseconds of the main thread's time on the
  // processor, so that other programs on a busy machine do not count. `lastStep` is the time by the clock.
  std::int64_t takeSlowestStep() { return std::exchange(slowestStep_, 0); }
  // Steps until the condition holds. False if it still does not after `limit` seconds of play.
  [[nodiscard]] bool waitUntil(const Condition& condition, float limit = 10);
  // The same, with a player who gets a turn before each step.
  [[nodiscard]] bool playUntil(const Condition& condition, const std::function<void()>& player,
                               float limit = 60);
  // The first T, as soon as there is one; none if the time runs out.
  template <class T>
  T* waitFor(float limit = 10) {
    return waitUntil([this] { return find<T>() != nullptr; }, limit) ? find<T>() : nullptr;
  }

  // One event and the step that delivers it. Points are design units from the lower left.
  void touch(TouchPhase phase, Vec2 position, int finger = 0);
  void fingerDown(Vec2 position, int finger = 0) { touch(TouchPhase::Began, position, finger); }
  void fingerMove(Vec2 position, int finger = 0) { touch(TouchPhase::Moved, position, finger); }
  void fingerUp(Vec2 position, int finger = 0) { touch(TouchPhase::Ended, position, finger); }
  // Whole gestures. A tap takes three steps.
  void tap(Vec2 position, int finger = 0);
  void tap(const Node* node, int finger = 0);  // at the centre of its box; no node fails the test
  void hold(Vec2 position, float time, int finger = 0);
  void drag(Vec2 from, Vec2 to, float time = 0.2f, int finger = 0);
  void tilt(Vec2 tilt);  // in g, from now on

  // The device's events, each with the step that delivers it.
  void pressBack();
  void finishVideo(bool watchedToTheEnd = true);
  void enterBackground();
  void enterForeground();
  ScriptedDevice& scriptedDevice();  // for `setVideoReady`, `hasQuit` and the other reports

  // Every T in the scene, or below `root`, whether visible or not: parents first, siblings in draw order.
  template <class T>
  std::vector<T*> findAll(Node* root = nullptr) {
    std::vector<T*> found;
    for (Node* node : subtreeOf(root ? root : &scene())) {
      if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* find(Node* root = nullptr) {
    const std::vector<T*> found = findAll<T>(root);
    return found.empty() ? nullptr : found.front();
  }
  // These see only visible nodes, and where they answer one it is the last in that order.
  std::vector<Node*> findPictures(std::string_view partOfPath);
  Node* findPicture(std::string_view partOfPath);
  Node* findText(std::string_view wholeText);
  std::vector<std::string> visibleTexts();

  // What was played, and asked of the device, since the launch or `forgetLogs`.
  const std::vector<std::string>& sounds();
  const std::vector<std::string>& hostCalls();
  bool heard(std::string_view partOfPath) { return timesHeard(partOfPath) > 0; }
  int timesHeard(std::string_view partOfPath);
  void forgetLogs();
  // For a test that expects problems: those taken no longer fail it.
  std::vector<std::string> takeProblems();

  void shot(const std::string& pngFile);
  // Draws a frame, as the window would, and answers how long it took by the clock; none without GL.
  std::optional<std::int64_t> drawFrame();

  LaunchOptions options;  // set them before anything else
  // Runs after each step taken here. FakeServer's waits step the stage by themselves, as many times as the
  // network needs, and are not among them.
  std::function<void()> afterEachStep;
  // What the last step taken here cost, without the wait for the network before it.
  std::chrono::microseconds lastStep() const { return lastStep_; }

 private:
  Harness& harness();
  void switchTo(const std::string& key);

  std::unique_ptr<Harness> harness_;
  std::chrono::microseconds lastStep_{};
  std::int64_t slowestStep_ = 0;
  std::vector<std::string> sounds_;
  std::vector<std::string> hostCalls_;
};

}  // namespace mv
