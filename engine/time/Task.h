// Something that a node has going on: an action, a timer, its per-step update or a listener.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace mv {

class Node;

// Who asked for a pause. Each lifts only its own, so closing the pause window never restarts what
// the game itself had stopped.
enum class PausedBy : std::uint8_t { Game = 1, PauseWindow = 2 };

class Task : public Counted {
 public:
  enum class Kind { Action, Update, Timer, Animation, Listener };

  Task(Node& owner, Kind kind) : owner_(&owner), kind_(kind) {}

  Kind kind() const { return kind_; }
  Node& owner() const { return *owner_; }  // only while not ended

  bool ended() const { return owner_ == nullptr; }
  // Not ended, not paused, and its node is in a running scene.
  bool live() const;
  bool isPaused(PausedBy who) const { return pauses_ & static_cast<unsigned>(who); }

  void pause(PausedBy who) { pauses_ |= static_cast<unsigned>(who); }
  void resume(PausedBy who) { pauses_ &= ~static_cast<unsigned>(who); }
  // Ends it early, letting it put its node right first.
  void stop();
  // Ends it without another word to its node.
  void end() { owner_ = nullptr; }

  virtual void advance(double /*dt*/) {}

 protected:
  virtual void interrupted() {}

 private:
  Node* owner_;
  Kind kind_;
  unsigned pauses_ = 0;
};

}  // namespace mv
