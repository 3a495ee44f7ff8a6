/*
 * Takes a run from its first touch to its result. Scores go through setScore(), and at the end
 * continueOrFinish() chooses between the one offer and the ending. The flags for started, offered
 * and shown are set once and not cleared, so a layer serves a single run.
 */
#include "shell/play/GameLayer.h"

#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "shell/play/ResurrectionLayer.h"

namespace mv {
namespace {
constexpr float kSecondsAfterBanner = 0.3f;
constexpr int kResultZ = 1000;
}  // namespace

GameLayer::~GameLayer() {
  SkeletonLibrary* library = SkeletonLibrary::existingInstance();
  // Without a library there is nothing to unregister, and none is created just for that.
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
  // Needs addScoreBar() first, because coinLayer() dereferences the pointer; setScore() manages
  // without a bar.
  coinLayer().removeHelpButton();
  return !std::exchange(started_, true);
}

void GameLayer::setScore(int score) {
  score_ = score;
  if (coinLayer_) coinLayer_->refreshScore(score);
}

void GameLayer::collectStar(Vec2 worldPosition) {
  coinLayer().collisionStar(worldPosition);
  addScore(CoinLayer::kStarPoints);
}

void GameLayer::showBanner(TextId text, E_SoundType sound, int z, Callback done) {
  windowParent().addChild(LayerFinished::create(text, kSecondsAfterBanner, sound, std::move(done)), z);
}

void GameLayer::continueOrFinish(Callback resume, Callback giveUp) {
  if (canContinue()) return showContinueOffer(std::move(resume), std::move(giveUp));
  // A giveUp callback replaces the result screen, so a game that passes one must call showResult()
  // itself.
  giveUp ? giveUp() : showResult();
}

void GameLayer::showContinueOffer(Callback resume, Callback giveUp) {
  if (!giveUp) giveUp = [this] { showResult(); };
  // Counted when shown, not when accepted: with continueFrom at 10, a run ending at 12 gets the
  // offer, and its next end does not.
  offerUsed_ = true;
  ResurrectionLayer* offer = windowParent().addChild(ResurrectionLayer::create(), rules_.offerZ);
  offer->setResurrectionFunc(std::move(resume));
  offer->setGameOverFunc(std::move(giveUp));
}

void GameLayer::showResultAs(RunState state) {
  if (std::exchange(resultShown_, true)) return;
  windowParent().addChild(GameOverLayer::createGameOverLayer(score_, state), kResultZ);
}

// With onScene set, the layer must already be in a scene, so no window can be opened from a game's
// constructor.
Node& GameLayer::windowParent() { return rules_.onScene ? static_cast<Node&>(*scene()) : *this; }

}  // namespace mv
