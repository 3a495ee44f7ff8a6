/*
 * Runs the whole program inside a test, feeds it touches, time and device events, and reads back
 * the scene and the logs. A Harness holds the run; launch() or the first call that needs one
 * creates it, and endRun() checks for problems and lets it go. Gestures and waits go through
 * steps(), which also measures how long each step takes. Sounds and host calls are gathered in two
 * lists that grow until forgetLogs().
 */
#include "tests/support/AppTest.h"

#include "engine/audio/Audio.h"
#include "tests/support/StepBudgets.h"
#include "tools/drive/Harness.h"

namespace mv {
namespace {

// Rounded, since a product just below a whole number would otherwise lose a step.
int toSteps(float seconds) { return static_cast<int>(std::lround(seconds * kStepsPerSecond)); }

void append(std::vector<std::string>& list, const std::vector<std::string>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

AppTest::AppTest() = default;

AppTest::~AppTest() {
  // The run's scene must go before the nodes are counted.
  endRun();
  EXPECT_EQ(Node::aliveCount(), 0) << "nodes outlived the program";
}

void AppTest::launch() {
  // make_unique builds the new Harness before the assignment frees the old one, and both would
  // want the data folder, so the old run ends first.
  endRun();
  harness_ = std::make_unique<Harness>(options);
  EXPECT_TRUE(harness_->started()) << "another program has the data folder";
}

void AppTest::endRun() {
  if (!harness_) return;
  // The reset comes last: takeProblems() and forgetLogs() go through harness(), which would launch
  // a new run if there were none.
  harness_->clearStage();
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
  forgetLogs();
  harness_.reset();
}

Harness& AppTest::harness() {
  if (!harness_) launch();
  return *harness_;
}

void AppTest::restart(std::int64_t secondsLater) {
  forgetLogs();
  harness().restart(secondsLater);
  EXPECT_TRUE(harness_->started()) << "another program took the data folder";
}

void AppTest::switchTo(const std::string& key) {
  EXPECT_TRUE(harness().startGame(key)) << key << " has no scene";
  steps(1);
}

Scene& AppTest::emptyScene() {
  harness();
  stage().showScene(make<Scene>());
  steps(1);
  return scene();
}

Scene& AppTest::scene() {
  harness();
  return *stage().scene();
}

void AppTest::steps(int count) {
  for (int i = 0; i < count; ++i) {
    const std::int64_t busyBefore = budget::threadMicros();
    lastStep_ = std::chrono::microseconds(harness().step());
    // Taken in the main thread's time and before afterEachStep runs, so the callback's work is not
    // counted.
    slowestStep_ = std::max(slowestStep_, budget::threadMicros() - busyBefore);
    if (afterEachStep) afterEachStep();
  }
}

void AppTest::seconds(float time) { steps(toSteps(time)); }

bool AppTest::waitUntil(const Condition& condition, float limit) {
  return playUntil(
      condition, [] {}, limit);
}

bool AppTest::playUntil(const Condition& condition, const std::function<void()>& player, float limit) {
  harness();
  // By the clock, because the player's gestures take steps too.
  const std::int64_t end = wallClock().nowMillis() + std::lround(limit * 1000);
  // The condition is tried before the time limit, and again after the player's turn, so that no
  // further step is taken once it holds.
  while (!condition()) {
    if (wallClock().nowMillis() >= end) return false;
    player();
    if (condition()) break;
    steps(1);
  }
  return true;
}

void AppTest::touch(TouchPhase phase, Vec2 position, int finger) {
  harness().touch(phase, finger, position);
  steps(1);
}

void AppTest::tap(Vec2 position, int finger) { hold(position, 2 * kStepSeconds, finger); }

void AppTest::tap(const Node* node, int finger) {
  ASSERT_TRUE(node) << "there is nothing to tap";
  tap(node->worldBox().centre(), finger);
}

void AppTest::hold(Vec2 position, float time, int finger) {
  fingerDown(position, finger);
  // Going down already took a step, hence one less here. The finger stays down for at least that
  // one step, however short the time.
  steps(toSteps(time) - 1);
  fingerUp(position, finger);
}

void AppTest::drag(Vec2 from, Vec2 to, float time, int finger) {
  // At least one move, so that even a drag with a time of 0 moves the finger; the last move lands
  // on `to`.
  const int moves = std::max(1, toSteps(time));
  fingerDown(from, finger);
  for (int i = 1; i <= moves; ++i) fingerMove(lerp(from, to, static_cast<float>(i) / moves), finger);
  fingerUp(to, finger);
}

void AppTest::tilt(Vec2 tilt) { harness().tilt(tilt); }

void AppTest::pressBack() {
  scriptedDevice().reportBackPressed();
  steps(1);
}

void AppTest::finishVideo(bool watchedToTheEnd) {
  scriptedDevice().reportVideoFinished(watchedToTheEnd ? 1 : 0);
  steps(1);
}

void AppTest::enterBackground() {
  harness().enterBackground();
  steps(1);
}

void AppTest::enterForeground() {
  harness().enterForeground();
  steps(1);
}

ScriptedDevice& AppTest::scriptedDevice() { return harness().device(); }

std::vector<Node*> AppTest::findPictures(std::string_view partOfPath) {
  std::vector<Node*> nodes = subtreeOf(&scene());
  std::erase_if(nodes, [partOfPath](const Node* node) {
    return !node->visibleWithAncestors() || !holds(node->content().picture, partOfPath);
  });
  return nodes;
}

// The last match in subtree order, or null if no visible node fits.
Node* AppTest::findPicture(std::string_view partOfPath) {
  const std::vector<Node*> nodes = findPictures(partOfPath);
  return nodes.empty() ? nullptr : nodes.back();
}

Node* AppTest::findText(std::string_view wholeText) {
  Node* last = nullptr;
  for (Node* node : subtreeOf(&scene())) {
    if (node->visibleWithAncestors() && node->content().text == wholeText) last = node;
  }
  return last;
}

std::vector<std::string> AppTest::visibleTexts() {
  std::vector<std::string> texts;
  for (const Node* node : subtreeOf(&scene())) {
    if (node->visibleWithAncestors()) texts.push_back(node->content().text);
  }
  std::erase(texts, "");
  return texts;
}

const std::vector<std::string>& AppTest::sounds() {
  harness();
  // takePlayed() hands over what has gathered since the last call, so the list is kept here;
  // otherwise a second look would miss the earlier sounds.
  append(sounds_, audio().takePlayed());
  return sounds_;
}

const std::vector<std::string>& AppTest::hostCalls() {
  append(hostCalls_, scriptedDevice().takeCalls());
  return hostCalls_;
}

int AppTest::timesHeard(std::string_view partOfPath) {
  const auto matches = [partOfPath](const std::string& path) { return holds(path, partOfPath); };
  return static_cast<int>(std::ranges::count_if(sounds(), matches));
}

void AppTest::forgetLogs() {
  // Fetches what is still waiting first, or it would turn up in the next log.
  sounds();
  hostCalls();
  sounds_.clear();
  hostCalls_.clear();
}

std::vector<std::string> AppTest::takeProblems() { return harness().takeProblems(); }

void AppTest::shot(const std::string& pngFile) {
  EXPECT_TRUE(harness().saveShot(pngFile)) << "cannot draw or write " << pngFile;
}

std::optional<std::int64_t> AppTest::drawFrame() { return harness().draw(); }

}  // namespace mv
