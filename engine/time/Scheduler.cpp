/*
 * Keeps tasks in three queues and advances one queue after the other. beginStep has to come before
 * each advance: it counts the actions and timers that are due, and as ended tasks are erased, an
 * old count could run past the end. Updates are counted only when their turn comes, so one that an
 * action has just started runs in the same step.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace mv {

void Scheduler::add(Task& task) {
  switch (task.kind()) {
    case Task::Kind::Action: return actions_.tasks.push_back(&task);
    case Task::Kind::Update:
    case Task::Kind::Animation: return updates_.tasks.push_back(&task);
    case Task::Kind::Timer: return timers_.tasks.push_back(&task);
    case Task::Kind::Listener: return;
  }
}

void Scheduler::beginStep() {
  dueActions_ = actions_.tasks.size();
  dueTimers_ = timers_.tasks.size();
}

void Scheduler::advance(double dt) {
  actions_.advance(dt, dueActions_);
  updates_.advance(dt, updates_.tasks.size());
  timers_.advance(dt, dueTimers_);
}

void Scheduler::Queue::advance(double dt, std::size_t count) {
  // By index: a callback may add tasks, and ended ones are only marked until the walk is over.
  for (std::size_t i = 0; i < count; ++i) {
    if (tasks[i]->live()) tasks[i]->advance(dt);
  }
  std::erase_if(tasks, [](const Ref<Task>& task) { return task->ended(); });
}

int Scheduler::taskCount() const {
  int count = 0;
  for (const Queue* queue : {&actions_, &updates_, &timers_}) {
    count += std::ranges::count_if(queue->tasks, [](const Ref<Task>& task) { return !task->ended(); });
  }
  return count;
}

}  // namespace mv
