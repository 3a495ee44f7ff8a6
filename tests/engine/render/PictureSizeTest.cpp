// Every picture is sized up from its header before it is decoded, and only the kinds that are needed are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tests/support/PixelTest.h"

namespace mv {
namespace {

std::string seed(const std::string& name) {
  std::ostringstream file;
  file << std::ifstream(std::filesystem::path(MV_SOURCES "/tests/fuzz/seeds/picture") / name,
                        std::ios::binary)
              .rdbuf();
  return file.str();
}

struct Sensible {
  const char* file;
  Size size;
};

constexpr Sensible kSensible[] = {
    {"small.png", {8, 6}}, {"small.jpg", {8, 6}}, {"small.webp", {8, 6}}, {"small-lossless.webp", {8, 6}}};

// Each says it is 20000 pixels or so on a side; and every picture of any other kind, however small, since
// no picture here needs one and several of their decoders read, free or lose memory where they should not.
std::vector<std::string> absurd() {
  std::vector<std::string> files{"huge.png", "huge.jpg", "huge.webp", "huge-lossless.webp"};
  for (const auto& entry : std::filesystem::directory_iterator(MV_SOURCES "/tests/fuzz/seeds/picture")) {
    const std::string extension = entry.path().extension();
    if (extension != ".png" && extension != ".jpg" && extension != ".webp") {
      files.push_back(entry.path().filename());
    }
  }
  EXPECT_GE(files.size(), 40u);  // a seed of every other kind that SDL_image reads, and broken ones
  return files;
}

TEST(PictureSizeTest, EveryKindIsDecodedAtTheSizeItsHeaderGives) {
  for (const auto& [file, size] : kSensible) {
    const auto bitmap = Bitmap::decode(seed(file));
    ASSERT_TRUE(bitmap) << file;
    EXPECT_EQ(bitmap->size(), size) << file;
    EXPECT_EQ(Bitmap::decodedSize(seed(file)), size) << file;
  }
}

TEST(PictureSizeTest, AnAbsurdSizeIsRefusedBeforeAnythingIsDecoded) {
  for (const std::string& file : absurd()) {
    const std::string bytes = seed(file);
    ASSERT_FALSE(bytes.empty()) << file;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Bitmap::decode(bytes)) << file;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20)) << file;
  }
  for (const char* words : {"", "<html>", "not a picture at all, however long it goes on"}) {
    EXPECT_FALSE(Bitmap::decode(words)) << words;
  }
}

TEST(PictureSizeTest, APictureKeepsAsMuchOfItsMiddleAsFillsItsBoxAtNoMorePixels) {
  for (const auto& [box, kept] : {std::pair{Size(4, 4), Size(4, 4)},
                                  {Size(100, 100), Size(6, 6)},
                                  {Size(2, 1), Size(2, 1)},
                                  {Size(1, 100), Size(1, 6)},
                                  {Size(), Size(8, 6)}}) {
    EXPECT_EQ(Bitmap::decode(seed("small.jpg"), Bitmap::kLongestSide, box)->size(), kept) << box.width;
    EXPECT_EQ(Bitmap::decodedSize(seed("small.jpg"), Bitmap::kLongestSide, box), kept) << box.width;
  }
  EXPECT_FALSE(Bitmap::decode(seed("small.jpg"), 7));

  Bitmap halves(4, 2, Pixel::of({kRed}));
  for (int row = 0; row < 2; ++row) halves.at(1, row) = halves.at(3, row) = Pixel::of({kBlue, 0});
  const Bitmap half = halves.scaled({2, 1});
  for (const Pixel pixel : {half.at(0, 0), half.at(1, 0)}) {
    EXPECT_EQ(pixel.a, 128);
    EXPECT_EQ(pixel.color(), kRed);  // the clear half adds no colour
  }
}

}  // namespace
}  // namespace mv
