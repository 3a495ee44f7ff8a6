/*
 * Keeps what an action does in a shared constant recipe and plays it on a node step by step. The
 * motion is made at the first step, so it sees the node as it is then. Later steps seek by elapsed
 * time, until the last one finishes the motion and ends the task.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/time/Timer.h"

namespace mv {

struct Action::Recipe {
  double seconds;
  Start start;
  Reverse reverse;
};

Action::Action(double seconds, Start start, Reverse reverse)
    // Written so that a duration that is not a number counts as none.
    : recipe_(
          std::make_shared<Recipe>(Recipe{seconds > 0 ? seconds : 0, std::move(start), std::move(reverse)})) {
}

double Action::duration() const { return recipe_->seconds; }

std::unique_ptr<Motion> Action::startOn(Node& node) const { return recipe_->start(node); }

Action Action::reversed() const { return recipe_->reverse ? recipe_->reverse() : *this; }

RunningAction::RunningAction(Node& node, Action action, int tag)
    : Task(node, Kind::Action), action_(std::move(action)), tag_(tag) {}

void RunningAction::advance(double dt) {
  if (!motion_) motion_ = action_.startOn(owner());
  elapsed_ += dt * rate_;
  // The tolerance ends a run whose summed steps fall just short of the duration by rounding; an
  // endless action stays below it for good.
  if (elapsed_ < action_.duration() - kTimeTolerance) return motion_->seek(elapsed_, *this);
  motion_->finish(*this);
  end();
}

void RunningAction::interrupted() {
  // There is no motion yet if the stop comes before the first step.
  if (motion_) motion_->abort();
}

}  // namespace mv
