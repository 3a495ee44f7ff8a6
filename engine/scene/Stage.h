// Runs the scene in fixed steps of 1/60 s. A step needs no drawing, and drawing changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"

namespace mv {

class Input;
class Scheduler;

enum class Transition { None, MoveInFromLeft, MoveInFromRight };

class Stage : public Singleton<Stage> {
 public:
  Stage();
  ~Stage();

  // The device's screen in pixels, as it was at launch.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size size) { frameSize_ = size; }
  // The area that scenes are laid out in. All of it is always shown.
  Size designSize() const { return designSize_; }
  void setDesignSize(Size size) { designSize_ = size; }

  Scene* scene() const { return scene_; }
  // The first scene starts at once; any later one at the end of the step.
  void showScene(Scene* scene, Transition transition = Transition::None, float seconds = 0.5f);
  bool inTransition() const { return leaving_; }
  // Cleans up and frees every scene. Comes before `destroySingletons`.
  void clear();

  // A node that is never drawn and outlives every scene, for timers that belong to no screen.
  Node& backstage() { return *backstage_; }
  void nextStep(std::function<void()> work);

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  // While suspended, as in the background, steps do nothing.
  bool suspended() const { return suspended_; }
  void setSuspended(bool suspended) { suspended_ = suspended; }

  void step();
  void draw(Canvas& canvas) const;

  Input& input() { return *input_; }
  Scheduler& scheduler() { return *scheduler_; }

 private:
  struct SceneChange {
    Ref<Scene> scene;
    Transition transition = Transition::None;
    float seconds = 0;
  };

  void changeScene();
  static void dismiss(Ref<Scene>& scene);

  std::unique_ptr<Input> input_;
  std::unique_ptr<Scheduler> scheduler_;
  Ref<Node> backstage_;
  Ref<Scene> scene_;
  Ref<Scene> leaving_;
  SceneChange pending_;
  std::vector<std::function<void()>> nextStepWork_;
  Size frameSize_{640, 1136};
  Size designSize_{640, 1136};
  float timeScale_ = 1;
  bool suspended_ = false;
};

inline Stage& stage() { return *Stage::getInstance(); }

inline Size windowSize() { return stage().designSize(); }
inline float windowWidth() { return windowSize().width; }
inline float windowHeight() { return windowSize().height; }
inline Vec2 windowCentre() { return windowSize().centre(); }

}  // namespace mv
