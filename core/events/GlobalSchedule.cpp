#include "core/events/GlobalSchedule.h"

#include "core/events/QMEventHelper.h"
#include "core/social/FBManager.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

class Driver : public Node {
 public:
  Driver() { startUpdates(); }

 private:
  void update(float) override { GlobalSchedule::globalUpdate(); }
};

}  // namespace

GlobalSchedule::~GlobalSchedule() {
  if (driver_) driver_->removeFromParent();
  // The hub outlives the program, and a restarted one must not hear this one's events.
  eventHub().init();
}

void GlobalSchedule::start() {
  if (!driver_) driver_ = stage().backstage().addChild(make<Driver>());
}

void GlobalSchedule::globalUpdate() {
  eventHub().update();
  social().update();
}

}  // namespace mv
