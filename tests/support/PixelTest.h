// A fixture for tests that look at what is really drawn, with pictures and files made on the spot.
#pragma once

#include "engine/render/Bitmap.h"
#include "tests/support/StageTest.h"

namespace mv {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

class PixelTest : public StageTest {
 protected:
  // The design area is 200 x 200, and black.
  PixelTest();
  ~PixelTest() override;

  // These give the new file's path.
  std::string writePicture(const std::string& name, const Bitmap& bitmap) const;
  std::string writeText(const std::string& name, const std::string& text) const;
  // 40 x 40: red and green above, blue and white below.
  std::string quarters() const;

  void draw(Size pixels = {200, 200});
  const Bitmap& drawn() const { return drawn_; }
  // Pixels count from the lower left of what was drawn last.
  Color at(int x, int y) const { return drawn_.at(x, drawn_.height() - 1 - y).color(); }
  // The box around everything that is not black.
  Rect inkBox() const;

 private:
  std::string folder_;
  Bitmap drawn_;
};

MATCHER_P(IsAbout, color, "") {
  return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 4;
}

}  // namespace mv
