// The course as a line of key points, flat, down, flat, up, and the window of it that is near the screen.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace mv::hill_car {

class Hills {
 public:
  explicit Hills(Size screen);

  const std::vector<Vec2>& keyPoints() const { return keyPoints_; }
  std::span<const Vec2> window() const;
  // The window only ever moves forward.
  void advanceWindow(float screenCentreX);

  // The origin, for an x behind the window or beyond the course.
  Vec2 GetTerrainPosByX(float x) const;

 private:
  void generateHills();
  std::size_t firstReaching(float x, std::size_t from) const;

  Size screen_;
  std::vector<Vec2> keyPoints_;
  std::size_t fromKeyPoint_ = 0;
  std::size_t toKeyPoint_ = 0;
};

}  // namespace mv::hill_car
