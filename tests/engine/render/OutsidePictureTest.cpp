// Pictures from outside, such as downloaded portraits, cost what they show: their files are read on the
// decoder's thread and let go once decoded, what nothing shows is kept within a bound, and a changed file
// is read anew.
#include "engine/render/OutsidePicture.h"

#include <malloc.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/render/TextureCache.h"
#include "tests/support/PixelTest.h"
#include "tests/support/Portraits.h"
#include "tests/support/StepBudgets.h"

namespace mv {
namespace {

constexpr Size kKeep{82, 82};

// Of every allocation still held, the large ones that have pages of their own too.
std::size_t heldBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

class OutsidePictureTest : public PixelTest {
 protected:
  // What the cache shows of the file once the decoder has read it.
  static Texture* read(const std::string& path, Size keep = kKeep) {
    OutsidePicture* picture = textures().loadOutside(path, keep);
    textures().waitForOutsidePictures();
    EXPECT_TRUE(picture->ready()) << path;
    return picture->texture();
  }
};

struct Framing {
  Size picture;
  Size kept;
};

TEST_F(OutsidePictureTest, AsMuchOfThePicturesMiddleIsKeptAsFillsTheFrameAtTheSizeItIsDrawnAt) {
  for (const auto& [size, kept] :
       {Framing{{600, 300}, {82, 82}}, Framing{{40, 200}, {40, 40}}, Framing{{200, 40}, {40, 40}},
        Framing{{1024, 1024}, {82, 82}}, Framing{{64, 64}, {64, 64}}}) {
    SCOPED_TRACE(testing::PrintToString(size));
    const Bitmap banded = bands(size);
    Texture* texture = read(writePicture("banded.png", banded));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), kept);
    if (size.width == size.height) continue;
    const std::shared_ptr<const Bitmap> pixels = texture->pixels();
    const int right = static_cast<int>(kept.width) - 1;
    const int bottom = static_cast<int>(kept.height) - 1;
    for (const auto& [column, row] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      EXPECT_THAT(pixels->at(column, row).color(), IsAbout(kGreen));
    }
  }
}

TEST_F(OutsidePictureTest, AFileThatCannotBeShownShowsNothingAndIsSaidSo) {
  const std::string tooLarge =
      writePicture("too-large.png", Bitmap(TextureCache::kOutsideLongestSide + 1, 1, Pixel::of({kGreen})));
  const std::string missing = files().writablePath("missing.png");
  const std::string damaged = writeText("damaged.png", cutPng(Cut::KeepingTheEnd));
  const std::string cut = writeText("cut.png", cutPng(Cut::BeforeTheEnd));
  const std::string words = writeText("words.png", "<html>");
  for (const std::string& path : {tooLarge, missing, damaged, cut, words}) {
    EXPECT_FALSE(read(path)) << path;
  }
  std::ofstream(files().writablePath("vast.png"), std::ios::binary)
      .seekp(OutsideDecoder::kMostFileBytes + 1)
      .put('\0');
  EXPECT_FALSE(read(files().writablePath("vast.png")));
}

TEST_F(OutsidePictureTest, AFileIsReadOnTheDecodersThreadAndLetGoOnceDecoded) {
  const std::string slow = writeText("slow.jpg", slowJpeg());
  OutsidePicture* picture = textures().loadOutside(slow, kKeep);
  EXPECT_FALSE(picture->ready());
  EXPECT_FALSE(picture->texture());
  textures().waitForOutsidePictures();
  ASSERT_TRUE(picture->ready());
  ASSERT_TRUE(picture->texture());
  EXPECT_EQ(picture->texture()->size(), Size(64, 64));

  // Twelve files of 3 MiB leave no more held than their small pictures take, and a few pages.
  const std::string large = noisePng(1024);
  std::vector<Ref<OutsidePicture>> shown;
  const std::size_t before = heldBytes();
  for (int number = 0; number < 12; ++number) {
    shown.push_back(textures().loadOutside(writeText(std::to_string(number) + ".png", large), kKeep));
  }
  textures().waitForOutsidePictures();
  for (const auto& each : shown) EXPECT_TRUE(each->ready() && each->texture());
  if (!budget::kSanitized) {
    EXPECT_LT(heldBytes() - before, std::size_t{2} << 20);
  }
}

TEST_F(OutsidePictureTest, WhatNothingShowsIsKeptWithinItsBoundAndReadAgainWhenAskedFor) {
  const std::string held = writePicture("held.png", Bitmap(82, 82, Pixel::of({kBlue})));
  const Ref<Texture> shown = read(held);
  const std::string first = writePicture("0.png", Bitmap(82, 82, Pixel::of({kGreen})));
  const Ref<OutsidePicture> firstPicture = textures().loadOutside(first, kKeep);
  textures().waitForOutsidePictures();
  // The first to go takes long to read, so that reading it again is seen.
  const std::string slow = writeText("1.jpg", slowJpeg());
  read(slow);
  for (int number = 2; number < 400; ++number) {
    read(writePicture(std::to_string(number) + ".png", Bitmap(82, 82, Pixel::of({kGreen}))));
  }
  EXPECT_LE(textures().byteCount(), TextureCache::kKeptOutsideBytes + 2 * shown->byteCount());
  EXPECT_EQ(read(held), shown);
  EXPECT_EQ(textures().loadOutside(first, kKeep), firstPicture);

  // One let go long ago is read again.
  OutsidePicture* again = textures().loadOutside(slow, kKeep);
  EXPECT_FALSE(again->ready());
  textures().waitForOutsidePictures();
  ASSERT_TRUE(again->ready() && again->texture());
  EXPECT_EQ(again->texture()->size(), Size(64, 64));
}

TEST_F(OutsidePictureTest, TheSamePictureWhileTheFileIsUnchangedAndANewOneOnceItChanges) {
  const std::string path = writePicture("portrait.png", Bitmap(8, 8, Pixel::of({kRed})));
  const Ref<OutsidePicture> first = textures().loadOutside(path, kKeep);  // as a sprite holds it
  EXPECT_EQ(textures().loadOutside(path, kKeep), first);
  EXPECT_NE(textures().loadOutside(path, {40, 40}), first);
  EXPECT_EQ(textures().loadOutside(path, kKeep), first) << "a frame of another size put it out";

  // As a new login's download writes it, and written over in place.
  ASSERT_TRUE(files().write("portrait.png",
                            *files().read(writePicture("blue.png", Bitmap(8, 8, Pixel::of({kBlue}))))));
  ASSERT_TRUE(read(path));
  EXPECT_THAT(read(path)->firstPixel(), IsAbout(kBlue));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "<html>";
  EXPECT_FALSE(read(path));
  std::filesystem::remove(path);
  EXPECT_FALSE(read(path));
}

}  // namespace
}  // namespace mv
