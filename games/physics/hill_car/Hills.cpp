#include "games/physics/hill_car/Hills.h"

#include "engine/base/Random.h"

namespace mv::hill_car {
namespace {

constexpr std::size_t kKeyPoints = 1'000'000;
constexpr std::size_t kPointsAhead = 1000;  // of the window; far more than anything looks ahead
constexpr Vec2 kStart{0, 400};
constexpr float kRoadBehindStart = 400;  // px
constexpr int kShortestStretch = 200;    // px
constexpr int kStretchSpread = 360;
constexpr int kLeastRise = 120;  // px
constexpr int kRiseSpread = 120;
constexpr int kSlopes[] = {0, 1, 0, -1};  // of the stretch that ends at a key point, by its index
constexpr float kScreenMargin = 200;      // px that the road keeps from the top and the bottom
constexpr float kScreensBehind = 2.5f;
constexpr float kScreensAhead = 1.5f;

}  // namespace

Hills::Hills(Size screen) : screen_(screen), keyPoints_{kStart - Vec2(kRoadBehindStart, 0), kStart} {
  generateHills();
}

// The course is laid as the car comes: the whole of it would take 8 MB and delay the start.
void Hills::generateHills() {
  Vec2 point = keyPoints_.back();
  for (std::size_t i = keyPoints_.size(); i < std::min(toKeyPoint_ + kPointsAhead, kKeyPoints); ++i) {
    point.x += kShortestStretch + random48() % kStretchSpread;
    // This ends, because the slope before went the other way by at least the least rise.
    const float lastY = point.y;
    do {
      point.y = lastY + (kLeastRise + random48() % kRiseSpread) * kSlopes[i % 4];
    } while (point.y <= kScreenMargin || point.y >= screen_.height - kScreenMargin);
    keyPoints_.push_back(point);
  }
}

std::span<const Vec2> Hills::window() const {
  return std::span(keyPoints_).subspan(fromKeyPoint_, toKeyPoint_ - fromKeyPoint_ + 1);
}

void Hills::advanceWindow(float screenCentreX) {
  fromKeyPoint_ = firstReaching(screenCentreX - kScreensBehind * screen_.width, fromKeyPoint_);
  toKeyPoint_ = firstReaching(screenCentreX + kScreensAhead * screen_.width, toKeyPoint_);
  generateHills();
}

std::size_t Hills::firstReaching(float x, std::size_t from) const {
  while (from + 1 < keyPoints_.size() && keyPoints_[from].x < x) ++from;
  return from;
}

Vec2 Hills::GetTerrainPosByX(float x) const {
  for (std::size_t i = fromKeyPoint_; i + 1 < keyPoints_.size() && keyPoints_[i].x <= x; ++i) {
    const Vec2 from = keyPoints_[i];
    const Vec2 to = keyPoints_[i + 1];
    if (x < to.x) return {x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
  }
  return {};
}

}  // namespace mv::hill_car
