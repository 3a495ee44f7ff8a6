// A node's subscription to input, paused and ended with the node's other tasks.
#pragma once

#include "engine/input/Touch.h"
#include "engine/time/Task.h"

namespace mv {

template <class Handlers>
struct Listener : Task {
  Listener(Node& owner, Handlers given) : Task(owner, Kind::Listener), handlers(std::move(given)) {}

  Handlers handlers;
};

}  // namespace mv
