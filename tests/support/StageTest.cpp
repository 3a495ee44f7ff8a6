/*
 * Gives each test an empty scene with the time and the random numbers fixed, and moves it on by
 * whole steps. Input is queued and then delivered by a step, so a tap takes two steps.
 */
#include "tests/support/StageTest.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"

namespace mv {

StageTest::StageTest() {
  constexpr std::int64_t kNoonOnAMonday = 1'750'075'200;
  files().setFolders(MV_ASSETS, testing::TempDir());
  wallClock().fixAt(kNoonOnAMonday);
  seedRandom(1);
  stage().showScene(make<Scene>());
}

StageTest::~StageTest() {
  // The order matters: nodes go with the stage, problems are read while the singletons still live,
  // and nodes are counted last, when nothing should hold one.
  stage().clear();
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
  destroySingletons();
  EXPECT_EQ(Node::aliveCount(), 0);
}

void StageTest::steps(int count) {
  for (int i = 0; i < count; ++i) stage().step();
}

// Rounded to the nearest step, since cutting off would lose one where the float product falls just
// short.
void StageTest::seconds(float time) { steps(static_cast<int>(std::lround(time * kStepsPerSecond))); }

void StageTest::touch(TouchPhase phase, Vec2 position, int finger) {
  stage().input().queueTouch(phase, finger, position);
  steps(1);
}

void StageTest::tap(Vec2 position) {
  touch(TouchPhase::Began, position);
  touch(TouchPhase::Ended, position);
}

}  // namespace mv
