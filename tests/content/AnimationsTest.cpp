/*
 * Walks the asset tree, loads each .ExportJson skeleton through SkeletonData and requires at least
 * one piece wider than its border.
 */
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using AnimationsTest = StageTest;

TEST_F(AnimationsTest, EveryBakedAnimationLoadsAndDrawsSomething) {
  const std::filesystem::path assets = files().locate(".");
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".ExportJson") continue;
    const std::string file = entry.path().lexically_relative(assets);
    const auto data = SkeletonData::load(file);
    // Fatal, because data is dereferenced below.
    ASSERT_TRUE(data) << file;
    // An empty drawing is nothing but its transparent border.
    const auto hasInk = [](const SkeletonData::Piece& piece) { return piece.rect.width > 2; };
    // One piece of width 3 is enough; an empty list fails.
    EXPECT_TRUE(std::ranges::any_of(data->pieces, hasInk)) << file;
    ++count;
  }
  // Without this, a tree with no matching files would pass unchecked.
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace mv
