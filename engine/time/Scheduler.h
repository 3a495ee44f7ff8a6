// Advances every node's tasks in the order on which games rely: actions, then per-step updates and
// animations, then timers, each in the order in which they were started.
#pragma once

#include <vector>

#include "engine/time/Task.h"

namespace mv {

class Scheduler {
 public:
  void add(Task& task);

  // Actions and timers started from here on wait for the next step.
  void beginStep();
  void advance(double dt);

  // Tasks that have not ended, whether or not they are live.
  int taskCount() const;

 private:
  struct Queue {
    void advance(double dt, std::size_t count);
    std::vector<Ref<Task>> tasks;
  };

  Queue actions_;
  Queue updates_;
  Queue timers_;
  std::size_t dueActions_ = 0;
  std::size_t dueTimers_ = 0;
};

}  // namespace mv
