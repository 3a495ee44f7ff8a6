/*
 * Takes the game through one step at a time: input first, then queued work, timers and actions,
 * simulation, a scene change and the final sweep. `showScene` only files a request in `pending_`,
 * which `changeScene` carries out at the end of the step, or at once if no scene runs yet. During
 * a slide the old scene waits in `leaving_`, drawn beneath the new one.
 */
#include "engine/scene/Stage.h"

#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/time/Scheduler.h"

namespace mv {

Stage::Stage()
    : input_(std::make_unique<Input>()), scheduler_(std::make_unique<Scheduler>()), backstage_(make<Node>()) {
  backstage_->enterTree();
}

Stage::~Stage() = default;

void Stage::showScene(Scene* scene, Transition transition, float seconds) {
  if (!scene) return;
  // A scene still waiting its turn is cleaned up without ever having been shown.
  dismiss(pending_.scene);
  pending_ = {scene, transition, seconds};
  if (!scene_) changeScene();
}

void Stage::clear() {
  dismiss(pending_.scene);
  dismiss(leaving_);
  dismiss(scene_);
  backstage_->cleanUpTree();
  nextStepWork_.clear();
  Counted::sweep();
}

void Stage::nextStep(std::function<void()> work) { nextStepWork_.push_back(std::move(work)); }

void Stage::step() {
  wallClock().countStep();
  if (suspended_) return;
  // Whatever a step changes in the store lands together: a reward is never found half paid.
  const Store::Batch together;
  // Taken out before it runs, so work that queues more work leaves that for the next step.
  const auto dueWork = std::exchange(nextStepWork_, {});
  scheduler_->beginStep();
  input_->deliver(inTransition() ? nullptr : scene_.get());
  for (const auto& work : dueWork) work();

  const double dt = static_cast<double>(timeScale_) / kStepsPerSecond;
  scheduler_->advance(dt);
  if (scene_ && !scene_->simulationHeld()) scene_->simulate(static_cast<float>(dt));
  if (pending_.scene) changeScene();
  Counted::sweep();
}

void Stage::changeScene() {
  const SceneChange change = std::exchange(pending_, {});
  // A change during a slide ends that slide early, since `leaving_` has room for one scene.
  dismiss(leaving_);
  if (change.transition == Transition::None) {
    dismiss(scene_);
  } else {
    leaving_ = scene_;
    // With a width of 640, a scene from the left starts at x = -640 and moves to 0.
    const float side = change.transition == Transition::MoveInFromLeft ? -1 : 1;
    change.scene->setX(side * designSize_.width);
    change.scene->run(sequence(easeOut(2, moveTo(change.seconds, {})), call([this] { dismiss(leaving_); })));
  }
  scene_ = change.scene;
  scene_->enterTree();
}

void Stage::dismiss(Ref<Scene>& scene) {
  if (!scene) return;
  scene->leaveTree();
  scene->cleanUpTree();
  scene = nullptr;
}

void Stage::draw(Canvas& canvas) const {
  if (leaving_) leaving_->visit(canvas, {});
  if (scene_) scene_->visit(canvas, {});
}

}  // namespace mv
