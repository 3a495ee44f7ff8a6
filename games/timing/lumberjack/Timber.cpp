/*
 * Plays the lumberjack's movements and keeps him busy from the start of a chop until rest(), which
 * the end of that movement calls. The collapse loops, so the game has to call rest() to get him up
 * again.
 */
#include "games/timing/lumberjack/Timber.h"

#include "shell/play/Props.h"

namespace mv::lumberjack {
namespace {
enum Movement { kIdle, kChop, kDying };
constexpr char kChopName[] = "2";
}  // namespace

Timber::Timber() : armature_(addChild(makeSkeleton("famugong_ren", kIdle))) {
  armature_->onComplete([this](const std::string& movement) { animationEvent(movement); });
}

void Timber::playAction(TreeBranchDirection side) {
  busy_ = true;
  timberDir_ = side;
  // The scale is 1 on the left and -1 on the right, which mirrors him to face the trunk.
  armature_->setScaleX(-signOf(side));
  armature_->play(kChop);
}

void Timber::collapse() { armature_->play(kDying, Looping::Forever); }

void Timber::rest() {
  busy_ = false;
  armature_->play(kIdle, Looping::Forever);
}

void Timber::animationEvent(const std::string& movement) {
  if (movement == kChopName) rest();
}

}  // namespace mv::lumberjack
