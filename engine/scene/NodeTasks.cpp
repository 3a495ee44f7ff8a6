// The half of `Node` that starts, finds, pauses and stops its tasks.
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/time/Scheduler.h"

namespace mv {

using Kind = Task::Kind;

// One task type serves both per-step callbacks, and its kind decides which one runs. Being nested
// in Node is what lets it call the protected `update` and `animate`.
class Node::StepTask : public Task {
 public:
  using Task::Task;

  void advance(double dt) override {
    const auto seconds = static_cast<float>(dt);
    kind() == Kind::Update ? owner().update(seconds) : owner().animate(seconds);
  }
};

void Node::addTask(Task& task) {
  // Ended tasks are dropped only here, so between additions the list may still hold some, and each
  // lookup has to skip them. Adding also shifts the list, so it must not happen inside a loop over
  // `tasks_`.
  std::erase_if(tasks_, [](Task* old) { return old->ended(); });
  tasks_.push_back(&task);
  stage().scheduler().add(task);
}

template <class T>
T* Node::start(T* task) {
  addTask(*task);
  return task;
}

Task* Node::findTask(Kind kind) const {
  for (Task* task : tasks_) {
    if (task->kind() == kind && !task->ended()) return task;
  }
  return nullptr;
}

// Searches from the start after each stop instead of iterating, so the list may change meanwhile.
// It finishes only because a stopped task counts as ended.
void Node::stopTasks(Kind kind) {
  while (Task* task = findTask(kind)) task->stop();
}

RunningAction* Node::run(Action action, int tag) {
  return start(make<RunningAction>(*this, std::move(action), tag));
}

RunningAction* Node::action(int tag) const {
  for (Task* task : tasks_) {
    if (task->kind() != Kind::Action || task->ended()) continue;
    // `kNoTag` is compared like any other tag, so asking for -1 finds the first action that was
    // run without one.
    if (auto* running = static_cast<RunningAction*>(task); running->tag() == tag) return running;
  }
  return nullptr;
}

void Node::stopAction(int tag) {
  if (RunningAction* running = action(tag)) running->stop();
}

void Node::stopAllActions() { stopTasks(Kind::Action); }

int Node::actionCount() const {
  return std::ranges::count_if(tasks_,
                               [](Task* task) { return task->kind() == Kind::Action && !task->ended(); });
}

Timer* Node::findTimer(std::string_view name) const {
  for (Task* task : tasks_) {
    if (task->kind() != Kind::Timer || task->ended()) continue;
    if (auto* timer = static_cast<Timer*>(task); timer->name() == name) return timer;
  }
  return nullptr;
}

void Node::after(float seconds, std::string name, TimerCallback callback) {
  // Repeats count the firings after the first, so 0 leaves a single one.
  every(seconds, std::move(name), std::move(callback), 0);
}

void Node::every(float seconds, std::string name, TimerCallback callback, int repeats) {
  // Has to come before `name` is moved from. Without it two timers would share the name, and
  // `findTimer` would reach only the older.
  stopTimer(name);
  start(make<Timer>(*this, std::move(name), seconds, repeats, std::move(callback)));
}

void Node::stopTimer(std::string_view name) {
  if (Timer* timer = findTimer(name)) timer->stop();
}

bool Node::hasTimer(std::string_view name) const { return findTimer(name); }

void Node::startUpdates() {
  // A second start adds no second task, which would call `update` twice a step. It lifts the
  // game's pause instead.
  if (Task* updates = findTask(Kind::Update)) return updates->resume(PausedBy::Game);
  start(make<StepTask>(*this, Kind::Update));
}

void Node::stopUpdates() { stopTasks(Kind::Update); }

bool Node::isUpdating() const { return findTask(Kind::Update); }

void Node::stopAllTimers() {
  stopTasks(Kind::Timer);
  stopUpdates();
}

void Node::startAnimating() {
  if (Task* animation = findTask(Kind::Animation)) return animation->resume(PausedBy::Game);
  start(make<StepTask>(*this, Kind::Animation));
}

void Node::stopAnimating() { stopTasks(Kind::Animation); }

void Node::listen(TouchListener listener) {
  start(make<Listener<TouchListener>>(*this, std::move(listener)));
}

void Node::listenToAllTouches(MultiTouchListener listener) {
  start(make<Listener<MultiTouchListener>>(*this, std::move(listener)));
}

void Node::listenToTilt(TiltListener listener) {
  // `start` puts the listener in `tasks_`, which holds a Ref to it, before the input gets its
  // reference.
  stage().input().addTiltListener(*start(make<Listener<TiltListener>>(*this, std::move(listener))));
}

void Node::stopListening() { stopTasks(Kind::Listener); }

void Node::pause(PausedBy who) {
  // Covers every kind of task, animations and listeners included, but does not go down to the
  // children.
  for (Task* task : tasks_) task->pause(who);
}

void Node::resume(PausedBy who) {
  for (Task* task : tasks_) task->resume(who);
}

}  // namespace mv
