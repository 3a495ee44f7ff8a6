/*
 * Shows the thrower in one of two forms, a jointed puppet while running and a skeleton animation
 * otherwise, and showPuppet swaps them. The run cycle's rate, raised by each press, also sets the
 * pace of the footsteps.
 */
#include "games/timing/javelin/Athlete.h"

#include "engine/nodes/FrameAnimation.h"
#include "shell/play/Kit.h"

namespace mv::javelin {
namespace {

// Tags of the layout's nodes; part() follows them from parent to child.
enum Tag { kArm = 55, kFigure = 56, kHand = 57, kRunnerHolder = 58, kJavelin = 60, kTorso = 62 };

constexpr int kRunFrames = 12;
constexpr float kFrameSeconds = 0.05f;
constexpr float kStrideGain = 0.025f;  // of the run cycle's rate, with each press
constexpr float kFastestStride = 2;

}  // namespace

// The skeleton's data must have been loaded before this runs.
Athlete::Athlete()
    : Layout("theme/Throw2Rio/Throw2Rio.csb"),
      runnerHolder_(part(kFigure, kRunnerHolder)),
      arm_(part(kFigure, kArm)),
      heldJavelin_(part(kFigure, kArm, kTorso, kHand, kJavelin)),
      thrower_(part(kFigure)->addChildAt(make<Skeleton>("biaoqiang_renwu"), {0, -10}, 10)) {
  loop(allFrames());
  addLegs();
  strike(Pose::Waiting);
}

void Athlete::addLegs() {
  std::vector<std::string> runFrames;
  // Numbers are not padded: frame 10 is tui_0010.png.
  for (int frame = 1; frame <= kRunFrames; ++frame)
    runFrames.push_back(format("image/Thorw2Rio/tui_00%d.png", frame));
  Sprite* legs = runnerHolder_->addChild(make<Sprite>(runFrames.front()), 5);
  runCycle_ = legs->run(forever(animateFrames(kFrameSeconds, runFrames)));
}

void Athlete::strike(Pose pose) {
  showPuppet(false);
  // The order of Pose is the order of the skeleton's movements.
  thrower_->play(static_cast<int>(pose));
}

void Athlete::showPuppet(bool shown) {
  thrower_->setVisible(!shown);
  arm_->setVisible(shown);
  runnerHolder_->setVisible(shown);
}

void Athlete::quickenStride() {
  runCycle_->setRate(std::min(runCycle_->rate() + kStrideGain, kFastestStride));
}

void Athlete::soundFootsteps(float dt) {
  runSoundTimer_ -= dt;
  if (runSoundTimer_ > 0) return;
  // Steps come faster with the stride: 0.29 s apart at rate 1, 0.145 s at rate 2.
  runSoundTimer_ = kStepSeconds / runCycle_->rate();
  sounds().playEffect(format("music/Thorw2Rio/Throw_Run0%d.mp3", runSoundIndex_));
  // Alternates between sounds 1 and 2.
  runSoundIndex_ = 3 - runSoundIndex_;
}

}  // namespace mv::javelin
