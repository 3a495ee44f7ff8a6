/*
 * Feeds each fuzz target the seeds in the folder that bears its name, cut off after every possible
 * number of bytes from none to all, so input that ends early is covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/FuzzTargets.h"

namespace mv {
namespace {

TEST(SeedsTest, EveryTargetHoldsForItsSeedsWhereverTheyAreCutOff) {
  for (const FuzzTarget& target : kFuzzTargets) {
    // directory_iterator throws if this folder is absent, so a new target needs one.
    const auto folder = std::filesystem::path(MV_SOURCES "/tests/fuzz/seeds") / target.name;
    for (const auto& seed : std::filesystem::directory_iterator(folder)) {
      std::ostringstream file;
      file << std::ifstream(seed.path(), std::ios::binary).rdbuf();
      const std::string bytes = file.str();
      for (std::size_t length = 0; length <= bytes.size(); ++length) {
        ASSERT_TRUE(target.holdsFor(bytes.substr(0, length))) << seed.path() << " cut at " << length;
      }
    }
  }
}

}  // namespace
}  // namespace mv
