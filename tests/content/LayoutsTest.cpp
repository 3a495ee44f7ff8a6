#include <filesystem>

#include "engine/base/Files.h"
#include "engine/layout/Layout.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using LayoutsTest = StageTest;

// A picture or font that is not baked is a problem, which the fixture fails on.
TEST_F(LayoutsTest, EveryBakedLayoutLoadsWithAllItsPictures) {
  const std::filesystem::path assets = files().locate(".");
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".csb") continue;
    const std::string file = entry.path().lexically_relative(assets);
    EXPECT_GT(make<Layout>(file)->childCount(), 0) << file;
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace mv
