#include "shell/backdrop/SnowLayer.h"

#include "core/data/Look.h"
#include "engine/base/Random.h"

namespace mv {
namespace {
constexpr std::size_t kEnoughFlakes = 41;
constexpr int kSideMargin = 150;  // px; flakes from here drift into view
}  // namespace

SnowLayer* SnowLayer::createIfSnowing() {
  return currentTheme().snow ? make<SnowLayer>(SnowKind::Gentle) : nullptr;
}

SnowLayer::SnowLayer(SnowKind kind) : kind_(kind) {
  for (int left = randomInt(10, 30); left > 0; --left)
    addFlake()->setPosition(
        {randomInt(0, static_cast<int>(width())), randomInt(0, static_cast<int>(height()))});
  every(1, "top up", [this] { updateCheckSnow(); });
  startUpdates();
}

void SnowLayer::update(float dt) {
  for (Snow* flake : flakes_) flake->fall(dt);
  std::erase_if(flakes_, [](Snow* flake) {
    if (!flake->isGone()) return false;
    flake->removeFromParent();
    return true;
  });
}

void SnowLayer::updateCheckSnow() {
  if (flakes_.size() >= kEnoughFlakes) return;
  for (int left = kind_ == SnowKind::Flurry ? randomInt(3, 8) : randomInt(2, 5); left > 0; --left)
    addFlake()->setPosition(
        {randomInt(-kSideMargin, static_cast<int>(width()) + kSideMargin), height() + randomInt(5, 50)});
}

// Flakes of one shape are drawn one after another, so that they share a draw call.
Snow* SnowLayer::addFlake() {
  Snow* flake = Snow::create(kind_);
  return flakes_.emplace_back(addChild(flake, flake->shape()));
}

}  // namespace mv
