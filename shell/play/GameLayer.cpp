#include "shell/play/GameLayer.h"

#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace mv {

GameLayer::~GameLayer() {
  SkeletonLibrary* library = SkeletonLibrary::existingInstance();
  if (!library) return;
  for (const std::string& file : skeletonFiles_) library->remove(file);
}

void GameLayer::useSkeleton(const std::string& file) {
  skeletons().add(file);
  skeletonFiles_.push_back(file);
}

CoinLayer& GameLayer::addScoreBar(const ScoreBarOptions& options) {
  coinLayer_ = CoinLayer::addTo(*this, options);
  return *coinLayer_;
}

bool GameLayer::startPlay() {
  coinLayer().removeHelpButton();
  return !std::exchange(started_, true);
}

void GameLayer::setScore(int score) {
  score_ = score;
  if (coinLayer_) coinLayer_->refreshScore(score);
}

void GameLayer::collectStar(Vec2 worldPosition) {
  constexpr int kStarPoints = 2;
  coinLayer().collisionStar(worldPosition);
  addScore(kStarPoints);
}

void GameLayer::showBanner(TextId text, E_SoundType sound, int z, Callback done) {
  ending().showBanner(text, sound, std::move(done), z);
}

void GameLayer::continueOrFinish(Callback resume, Callback giveUp) {
  if (!giveUp) giveUp = [this] { showResult(); };
  ending().continueOr(canContinue(), std::move(resume), std::move(giveUp), rules_.offerZ);
}

void GameLayer::showResult() { ending().showResult(score_, rules_.state); }

RunEnding& GameLayer::ending() {
  if (!ending_) ending_.emplace(rules_.onScene ? static_cast<Node&>(*scene()) : *this);
  return *ending_;
}

}  // namespace mv
