/*
 * Chains the steps by callbacks and keeps two flags that are not reset, so one object gives at
 * most one continue offer and one result, however often it is asked.
 */
#include "shell/play/RunEnding.h"

#include "shell/play/ResurrectionLayer.h"

namespace mv {
namespace {
constexpr float kSecondsAfterBanner = 0.3f;
}

void RunEnding::showBanner(TextId text, E_SoundType sound, Callback done, int z) {
  game_.addChild(LayerFinished::create(text, kSecondsAfterBanner, sound, std::move(done)), z);
}

void RunEnding::continueOr(bool qualifies, Callback resume, Callback giveUp, int z) {
  if (!qualifies || offerUsed_) return giveUp();

  // Set as the offer is made, so a resumed run that ends again goes straight to `giveUp`.
  offerUsed_ = true;
  ResurrectionLayer* offer = game_.addChild(ResurrectionLayer::create(), z);
  offer->setResurrectionFunc(std::move(resume));
  offer->setGameOverFunc(std::move(giveUp));
}

void RunEnding::showResult(int score, GameOverLayer::GV_STATE state, int z) {
  if (!std::exchange(resultShown_, true)) game_.addChild(GameOverLayer::createGameOverLayer(score, state), z);
}

}  // namespace mv
