/*
 * Checks through a drawn scene how the texture cache treats unreadable pictures, purging and
 * background loads.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/PixelTest.h"

namespace mv {
namespace {

using TextureCacheTest = PixelTest;

constexpr const char* kDot = "image/particles/dot.png";
constexpr const char* kRing = "image/particles/ring.png";

TEST_F(TextureCacheTest, AMissingOrDamagedAssetIsAProblemAndShowsNothing) {
  const std::string whole = *files().read(kDot);
  // The dot has to be read before this, since both folders now become the writable one.
  files().setFolders(files().writablePath(""), files().writablePath(""));
  // Sixty bytes still hold the PNG signature and the header chunk, 8 + 25, so the damage lies
  // behind a sound beginning.
  writeText("cut.png", whole.substr(0, 60));
  writeText("words.png", "no picture");
  for (const char* path : {"none.png", "cut.png", "words.png"}) {
    scene().addChildAt(make<Sprite>(path), {100, 100});
  }
  draw();
  EXPECT_EQ(inkBox(), Rect());
  EXPECT_THAT(takeProblems(), testing::SizeIs(3));
}

TEST_F(TextureCacheTest, PurgeKeepsWhatIsShown) {
  scene().addChild(make<Sprite>(kDot));
  textures().load(kRing);
  textures().purgeUnused();
  EXPECT_FALSE(textures().has(kRing));
  // Only the dot is left, 48 by 48 pixels of four bytes.
  EXPECT_EQ(textures().byteCount(), 48u * 48 * 4);
}

TEST_F(TextureCacheTest, ABackgroundLoadAnswersInTheNextStep) {
  Sprite* sprite = scene().addChildAt(make<Sprite>(), {100, 100});
  textures().loadInBackground(kDot, [&](Texture* texture) { sprite->setTexture(texture); });
  // The callback has not run yet; the step below brings its answer.
  EXPECT_EQ(sprite->picture(), "");
  steps(1);
  draw();
  EXPECT_EQ(at(100, 100), kWhite);
}

}  // namespace
}  // namespace mv
