/*
 * Tells whether a task may run, and ends one early.
 */
#include "engine/time/Task.h"

#include "engine/scene/Node.h"

namespace mv {

bool Task::live() const { return owner_ && pauses_ == 0 && owner_->inScene(); }

void Task::stop() {
  if (ended()) return;
  // Ended first, so that a stop() from within interrupted() returns at once.
  end();
  interrupted();
}

}  // namespace mv
