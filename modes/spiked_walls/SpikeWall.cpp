#include "modes/spiked_walls/SpikeWall.h"

#include "shell/play/Kit.h"

namespace mv::spiked_walls {
namespace {

constexpr int kCandidates = 12;  // more than there are slots, which thins the sets out
constexpr float kLowestSlot = 250;
constexpr float kSlotSpacing = 100;
constexpr float kSlide = 48;        // px
constexpr float kSlideTime = 0.3f;  // s

std::vector<int> shuffle(int count) {
  reseed48FromClock();
  std::vector<int> drawn;
  while (std::ssize(drawn) < count) {
    const int index = random48() % kCandidates;
    if (std::ranges::count(drawn, index) == 0) drawn.push_back(index);
  }
  return drawn;
}

}  // namespace

Sprite* makeSpike(float degrees) {
  Sprite* spike = make<Sprite>(themed("image/universal/theme_%s/universal_Obstacle.png"));
  spike->setRotation(degrees);
  spike->setScaleY(2 * (kSlide - kSpikeOffset) / spike->height());  // so that its base stays on the wall
  return spike;
}

float SpikeWall::edge() const { return side_ == Side::Left ? 0 : windowWidth(); }

// An index beyond the wall's slots lands at the origin, behind the floor and out of the bird's reach.
Vec2 SpikeWall::slot(int index) const {
  if (index >= slotCount_) return {};
  return {edge() - inwards() * kSpikeOffset, kLowestSlot + kSlotSpacing * index};
}

void SpikeWall::grade(int count) {
  for (int index : shuffle(count)) {
    Sprite* spike = spikes_.add(game_.addChildAt(makeSpike(facing()), slot(index)));
    spike->setFlippedX(side_ == Side::Right);
    spike->run(moveBy(kSlideTime, {inwards() * kSlide, 0}));
  }
  sounds().playEffect("music/Floors/Floors_Cactus.mp3");
}

void SpikeWall::hide(const std::function<void(Sprite*)>& hidden) {
  for (Sprite* spike : spikes())
    spike->run(
        sequence(moveBy(kSlideTime, {-inwards() * kSlide, 0}), call([hidden, spike] { hidden(spike); })));
}

void SpikeWall::remove(Sprite* spike) { spike->removeFromParent(); }

void SpikeWall::freeze() {
  for (Sprite* spike : spikes()) spike->pause();
}

void SpikeWall::clear() {
  for (Sprite* spike : spikes()) spike->removeFromParent();
}

}  // namespace mv::spiked_walls
