// A fixture for tests that need the engine but not the program: an empty scene, a fixed seed and a
// fixed clock. It fails the test if content was missing or a node outlives the stage.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Stage.h"

namespace mv {

class StageTest : public testing::Test {
 protected:
  StageTest();
  ~StageTest() override;

  static Scene& scene() { return *stage().scene(); }
  static void steps(int count);
  static void seconds(float time);
  // One event and the step that delivers it.
  static void touch(TouchPhase phase, Vec2 position, int finger = 0);
  static void tap(Vec2 position);
};

}  // namespace mv
