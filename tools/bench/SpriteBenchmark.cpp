// What the engine adds to the cost of drawing: whole frames of moving sprites against the same quads
// painted from a buffer that the driver already has. The two take turns, so both meet the same load.
#include <chrono>
#include <cstdio>

#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "tools/bench/AllocationCount.h"

namespace mv {
namespace {

// The window is opened at this size and the stage uses it as its design size, so one stage unit is
// one pixel in the measured frames.
constexpr Size kScreen{640, 1136};
constexpr int kSprites = 2000;
constexpr int kSpriteSide = 64;  // px
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 300;
constexpr float kTopSpeed = 200;  // px/s
constexpr float kSpin = 90;       // degrees/s

// A pixel counts as inside when it lies less than 32 px from the centre, and the rest get alpha 0.
// The colour ramps stay within a byte: the last column, 63, gives 63 * 4 = 252.
Texture* makeDisc() {
  const auto disc = std::make_shared<Bitmap>(kSpriteSide, kSpriteSide);
  for (int row = 0; row < kSpriteSide; ++row) {
    for (int column = 0; column < kSpriteSide; ++column) {
      const bool inside = disc->size().centre().distanceTo({column, row}) < kSpriteSide / 2;
      disc->at(column, row) = Pixel::of({{column * 4, row * 4, 255}, inside ? 200 : 0});
    }
  }
  return make<Texture>(disc);
}

// The velocity's initializer runs before the constructor body, so each sprite draws its two speeds
// first and then its position. Changing that order changes the scene that a given seed produces.
class Drifter : public Sprite {
 public:
  explicit Drifter(Texture* texture) {
    setTexture(texture);
    setPosition({randomReal(0, kScreen.width), randomReal(0, kScreen.height)});
    startUpdates();
  }

 private:
  void update(float dt) override {
    shift(velocity_ * dt);
    if (x() < 0 || x() > kScreen.width) velocity_.x = -velocity_.x;
    if (y() < 0 || y() > kScreen.height) velocity_.y = -velocity_.y;
    setRotation(rotation() + kSpin * dt);
  }

  Vec2 velocity_{randomReal(-kTopSpeed, kTopSpeed), randomReal(-kTopSpeed, kTopSpeed)};
};

// The seed has to be set before the first sprite is made, so that each run measures the same
// scene. All sprites share one texture.
void showSprites() {
  seedRandom(1);
  stage().setDesignSize(kScreen);
  stage().showScene(make<Scene>());
  Texture* disc = makeDisc();
  for (int i = 0; i < kSprites; ++i) stage().scene()->addChild(make<Drifter>(disc));
}

// The wait at the end belongs to the measured time; without it, work still queued could be charged
// to the next frame.
void wholeFrame(Renderer& renderer) {
  stage().step();
  stage().draw(renderer.begin({kScreen, kScreen}));
  renderer.paint();
  renderer.finish();
}

// Depends on an earlier wholeFrame, which leaves behind the quads that are painted again here.
void readyFrame(Renderer& renderer) {
  renderer.repaint();
  renderer.finish();
}

double millisecondsFor(void (*frame)(Renderer&), Renderer& renderer) {
  const auto start = std::chrono::steady_clock::now();
  frame(renderer);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's times keep their order. Of 300 sorted times it takes index
// 150, the upper of the two in the middle.
double median(std::array<double, kFrames> times) {
  std::ranges::sort(times);
  return times[kFrames / 2];
}

void measure(Renderer& renderer) {
  // These frames are not timed, which keeps first-time costs out of both medians.
  for (int i = 0; i < kWarmUpFrames; ++i) wholeFrame(renderer);
  std::array<double, kFrames> whole;
  std::array<double, kFrames> ready;
  // The arrays above have a fixed size, so storing a time allocates nothing between the two
  // counts. The count spans both kinds of frame but is divided by 300, so it is per pair of
  // frames.
  const long allocationsBefore = allocationCount();
  for (int i = 0; i < kFrames; ++i) {
    whole[i] = millisecondsFor(wholeFrame, renderer);
    ready[i] = millisecondsFor(readyFrame, renderer);
  }
  const long allocations = allocationCount() - allocationsBefore;

  std::printf("%d sprites:   %.2f ms per frame (median of %d)\n", kSprites, median(whole), kFrames);
  std::printf("ready buffer:   %.2f ms per frame\n", median(ready));
  std::printf("ratio:          %.3f\n", median(whole) / median(ready));
  std::printf("draw calls:     %d\n", countDrawCalls());
  std::printf("allocations:    %.2f per frame\n", static_cast<double>(allocations) / kFrames);
}

}  // namespace
}  // namespace mv

int main() {
  mv::Window* window = mv::Window::openUnseen(mv::kScreen);
  if (!window) return 1;
  mv::showSprites();
  mv::measure(window->renderer());
  mv::stage().clear();
  mv::destroySingletons();
}
