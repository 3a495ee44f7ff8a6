/*
 * Builds actions out of other actions. `sequence`, `repeat` and `forever` all run as a `Chain`,
 * which differs among them only in its list and its count, while `together` runs as a `Parallel`.
 * Both motions turn the group's time into each member's own time and use `finish` to bring a
 * member exactly to its end. Lists are shared and constant, so a running chain and the action it
 * came from can use the same one.
 */
#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/time/Timer.h"

namespace mv {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

using Members = std::shared_ptr<const std::vector<Action>>;

// Plays members one after another, going round the list until `count` have been played.
class Chain : public Motion {
 public:
  Chain(Node& node, Members members, std::size_t count)
      : node_(node), members_(std::move(members)), count_(count) {}

  // One long step can pass several members. With members of 1 and 2 seconds, a first seek to 1.5
  // finishes the first, sets `begun_` to 1 and sends the second to 0.5.
  void seek(double time, const Task& run) override {
    // The last member is left to `finish`, since an ease may overshoot the end and come back.
    while (index_ + 1 < count_ && time >= begun_ + member().duration() - kTimeTolerance) {
      if (!finishMember(run)) return;
    }
    if (index_ < count_ && !run.ended()) motion().seek(time - begun_, run);
  }

  void finish(const Task& run) override {
    while (index_ < count_ && finishMember(run)) {
    }
  }

  void abort() override {
    if (motion_) motion_->abort();
  }

 private:
  const Action& member() const { return (*members_)[index_ % members_->size()]; }

  // A member starts only when it is first needed, so it reads the node as the members before it
  // left it.
  Motion& motion() {
    if (!motion_) motion_ = member().startOn(node_);
    return *motion_;
  }

  bool finishMember(const Task& run) {
    // Once the run has ended, instant members in the first round still happen, but a timed member
    // or a later round stops the chain. Without the round check, an endless chain of instant
    // members would never leave `finish`.
    if (run.ended() && (member().duration() > 0 || index_ >= members_->size())) return false;
    motion().finish(run);
    motion_.reset();
    // The duration has to be added before `index_` moves on, because `member()` looks it up by
    // that index.
    begun_ += member().duration();
    ++index_;
    return true;
  }

  Node& node_;
  Members members_;
  std::size_t count_;
  std::size_t index_ = 0;
  double begun_ = 0;
  std::unique_ptr<Motion> motion_;
};

class Parallel : public Motion {
 public:
  // All lanes start here, before any of them moves, so each reads the node in the same untouched
  // state.
  Parallel(Node& node, const std::vector<Action>& members, double seconds) : seconds_(seconds) {
    for (const Action& member : members) lanes_.push_back({member.startOn(node), member.duration()});
  }

  void seek(double time, const Task& run) override {
    for (Lane& lane : lanes_) {
      if (lane.finished || run.ended()) continue;
      // Only lanes shorter than the whole finish early. The longest wait for `finish`, since an
      // ease around the group may pass the end and return.
      lane.finished = lane.seconds < seconds_ && time >= lane.seconds - kTimeTolerance;
      lane.finished ? lane.motion->finish(run) : lane.motion->seek(time, run);
    }
  }

  void finish(const Task& run) override {
    for (Lane& lane : lanes_) {
      if (lane.finished || (run.ended() && lane.seconds > 0)) continue;
      // Marked before the call, so that a lane is not finished twice.
      lane.finished = true;
      lane.motion->finish(run);
    }
  }

  void abort() override {
    for (Lane& lane : lanes_) lane.motion->abort();
  }

 private:
  struct Lane {
    std::unique_ptr<Motion> motion;
    double seconds;
    bool finished = false;
  };

  double seconds_;
  std::vector<Lane> lanes_;
};

Members share(std::vector<Action> actions) {
  return std::make_shared<const std::vector<Action>>(std::move(actions));
}

Action::Start chain(Members members, std::size_t count) {
  return [members, count](Node& node) { return std::make_unique<Chain>(node, members, count); };
}

// Undoing A then B means undoing B first, so both the order and each member are reversed.
std::vector<Action> eachReversed(const std::vector<Action>& actions) {
  std::vector<Action> reversed;
  for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
    reversed.push_back(action->reversed());
  }
  return reversed;
}

}  // namespace

Action sequence(std::vector<Action> actions) {
  const Members members = share(std::move(actions));
  double seconds = 0;
  for (const Action& member : *members) seconds += member.duration();
  return {seconds, chain(members, members->size()), [members] { return sequence(eachReversed(*members)); }};
}

Action together(std::vector<Action> actions) {
  const Members members = share(std::move(actions));
  double seconds = 0;
  for (const Action& member : *members) seconds = std::max(seconds, member.duration());
  return {seconds, [=](Node& node) { return std::make_unique<Parallel>(node, *members, seconds); },
          [members] { return together(eachReversed(*members)); }};
}

Action repeat(int times, Action action) {
  // A negative count would turn into a huge one when converted to `std::size_t`. With 0 the chain
  // never looks up a member.
  times = std::max(times, 0);
  return {times * action.duration(), chain(share({action}), times),
          [=] { return repeat(times, action.reversed()); }};
}

Action forever(Action action) {
  constexpr float kShortestRound = 1.f / 60;  // an instant action happens once a step, not without end
  // A round without length would never advance `begun_`, and the loop in `Chain::seek` would not
  // come to an end within a step.
  const Action round = action.duration() > kTimeTolerance ? action : sequence(delay(kShortestRound), action);
  return {kEndless, chain(share({round}), std::numeric_limits<std::size_t>::max()),
          [=] { return forever(action.reversed()); }};
}

}  // namespace mv
