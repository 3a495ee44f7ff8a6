/*
 * Draws the stage into a bitmap and lets tests read its pixels back. Each test has a temporary
 * folder of its own, which takes the files it writes and goes with the fixture. `draw` must come
 * before the pixels are read, since they and the ink box look at the last bitmap drawn.
 */
#include "tests/support/PixelTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/Snapshot.h"

namespace mv {

PixelTest::PixelTest() : folder_(testing::TempDir() + "pixels-XXXXXX") {
  // mkdtemp writes the real name over the X's in `folder_` itself, so this must come before the
  // folder is handed on.
  EXPECT_TRUE(mkdtemp(folder_.data()));
  files().setFolders(files().locate(""), folder_);
  stage().setDesignSize({200, 200});
  // At order -1 the black lies beneath whatever a test adds at 0 or above.
  scene().addChild(make<ColorLayer>(kBlack), -1);
}

PixelTest::~PixelTest() { std::filesystem::remove_all(folder_); }

std::string PixelTest::writePicture(const std::string& name, const Bitmap& bitmap) const {
  EXPECT_TRUE(bitmap.savePng(files().writablePath(name)));
  return files().writablePath(name);
}

std::string PixelTest::writeText(const std::string& name, const std::string& text) const {
  EXPECT_TRUE(files().write(name, text));
  return files().writablePath(name);
}

std::string PixelTest::quarters() const {
  constexpr Color kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
  Bitmap bitmap(40, 40);
  for (int row = 0; row < 40; ++row) {
    for (int column = 0; column < 40; ++column) {
      // Bitmap rows count from the top: row 5, column 25 falls in quarter [0][1], green, at the
      // upper right.
      bitmap.at(column, row) = Pixel::of({kQuarters[row / 20][column / 20]});
    }
  }
  return writePicture("quarters.png", bitmap);
}

void PixelTest::draw(Size pixels) {
  const auto shot = snapshotStage(pixels);
  EXPECT_TRUE(shot) << "no OpenGL ES 2";
  // Without a picture a bitmap of the asked size stands in, so later reads of pixels stay within
  // bounds.
  drawn_ = shot.value_or(Bitmap(pixels.width, pixels.height));
}

// The right and top edges lie one past the last pixel with ink, so a single pixel at (3, 4) gives
// a box at (3, 4) of size 1 x 1.
Rect PixelTest::inkBox() const {
  int left = drawn_.width(), bottom = drawn_.height(), right = 0, top = 0;
  for (int y = 0; y < drawn_.height(); ++y) {
    for (int x = 0; x < drawn_.width(); ++x) {
      if (at(x, y) == kBlack) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      bottom = std::min(bottom, y);
      top = y + 1;
    }
  }
  // Ink sets `right` to at least 1, so 0 means that none was found.
  return right == 0 ? Rect() : Rect(left, bottom, right - left, top - bottom);
}

}  // namespace mv
