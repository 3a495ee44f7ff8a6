/*
 * Runs an action on a bent clock. `ease` keeps the action's duration and, on starting, starts the
 * action on the node and hands its motion to an `Eased`, which puts each time through the curve
 * before passing it on. The sine, quad, expo and back curves lead from 0 to 1, though a back curve
 * strays outside that range on the way.
 */
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"

namespace mv {
namespace {

using Curve = std::function<double(double)>;
using std::numbers::pi;

class Eased : public Motion {
 public:
  Eased(Curve curve, std::unique_ptr<Motion> inner, double seconds)
      : curve_(std::move(curve)), inner_(std::move(inner)), seconds_(seconds) {}

  void seek(double time, const Task& run) override {
    // An endless action has no progress to bend, and infinity times a curve value of 0 is not a
    // number, so its time passes unchanged. An instant action would divide by zero here and is
    // left to `finish`.
    if (seconds_ > 0) inner_->seek(std::isinf(seconds_) ? time : seconds_ * curve_(time / seconds_), run);
  }
  void finish(const Task& run) override { inner_->finish(run); }
  void abort() override { inner_->abort(); }

 private:
  Curve curve_;
  std::unique_ptr<Motion> inner_;
  double seconds_;
};

// The same curve run from the other end: turns an ease-in into its ease-out.
Curve mirrored(Curve curve) {
  // With `quadIn` at t = 0.25 this gives 1 - 0.75 * 0.75 = 0.4375, a fast start in place of a slow
  // one.
  return [curve](double t) { return 1 - curve(1 - t); };
}

Curve power(double exponent) {
  // Progress can be negative inside another ease, and a negative base with a fractional exponent
  // is not a number.
  return [exponent](double t) { return std::pow(std::max(t, 0.0), exponent); };
}

double sineIn(double t) { return 1 - std::cos(t * pi / 2); }
double quadIn(double t) { return t * t; }
double expoIn(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }

double backIn(double t) {
  constexpr double kOvershoot = 1.70158;
  // Dips below zero first: t = 0.5 gives about -0.088, so an inner motion can be sent to a time
  // before its start.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

Action ease(Curve curve, Action action) {
  return {action.duration(),
          [=](Node& node) { return std::make_unique<Eased>(curve, action.startOn(node), action.duration()); },
          [=] { return ease(mirrored(curve), action.reversed()); }};
}

Action easeIn(float rate, Action action) { return ease(power(rate), std::move(action)); }
Action easeOut(float rate, Action action) { return ease(power(1.0 / rate), std::move(action)); }
Action easeSineIn(Action action) { return ease(sineIn, std::move(action)); }
Action easeSineOut(Action action) { return ease(mirrored(sineIn), std::move(action)); }
Action easeQuadIn(Action action) { return ease(quadIn, std::move(action)); }
Action easeQuadOut(Action action) { return ease(mirrored(quadIn), std::move(action)); }
Action easeExpoOut(Action action) { return ease(mirrored(expoIn), std::move(action)); }
Action easeBackIn(Action action) { return ease(backIn, std::move(action)); }
Action easeBackOut(Action action) { return ease(mirrored(backIn), std::move(action)); }

}  // namespace mv
