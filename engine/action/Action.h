// An action is a recipe for changing a node over time. It is a plain value: copy it, keep it and run it
// on any number of nodes. The recipes themselves are in Actions.h.
#pragma once

#include <functional>
#include <memory>

#include "engine/time/Task.h"

namespace mv {

// One performance of an action on one node.
class Motion {
 public:
  virtual ~Motion() = default;

  // An ease may carry `time` a little outside the duration. `run` ends if a callback stops it.
  virtual void seek(double time, const Task& run) = 0;
  // Lands exactly on the end.
  virtual void finish(const Task& run) = 0;
  // Stopped before the end.
  virtual void abort() {}
};

class Action {
 public:
  using Start = std::function<std::unique_ptr<Motion>(Node&)>;
  using Reverse = std::function<Action()>;

  Action(double seconds, Start start, Reverse reverse = {});

  double duration() const;  // infinite for an endless action
  std::unique_ptr<Motion> startOn(Node& node) const;
  // The way back. An action that has none (one that goes *to* somewhere) is its own reverse.
  Action reversed() const;

 private:
  struct Recipe;
  std::shared_ptr<const Recipe> recipe_;
};

// An action under way. Hold it in a `Ref` to stop it or change its rate later.
class RunningAction : public Task {
 public:
  RunningAction(Node& node, Action action, int tag);

  int tag() const { return tag_; }
  float rate() const { return rate_; }
  void setRate(float rate) { rate_ = rate; }  // 1 is the action's own pace

  void advance(double dt) override;

 private:
  void interrupted() override;

  Action action_;
  int tag_;
  float rate_ = 1;
  double elapsed_ = 0;
  std::unique_ptr<Motion> motion_;
};

}  // namespace mv
