/*
 * Builds friends lists and names as large as a test asks for, and measures what the main thread
 * spends on taking them in. The list is plain text put together entry by entry, while the clock
 * keeps one time for each step and sorts a copy when asked for a percentile.
 */
#include "tests/support/ManyFriends.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "tests/support/StepBudgets.h"

namespace mv {

std::string friendId(int number) { return std::to_string(100000 + number); }

std::string friendsList(int count, const std::function<std::string(int)>& nameOf) {
  std::string list = R"({"data": [)";
  for (int number = 0; number < count; ++number) {
    if (number > 0) list += ", ";
    // The name goes in unescaped, so `nameOf` must give text that may stand inside a JSON string.
    list += format(R"({"id": "%s", "name": "%s"})", friendId(number).c_str(), nameOf(number).c_str());
  }
  return list + "]}";
}

// "Ada" is 3 bytes and the rest 1,048,573, which makes 1,048,576.
std::string hugeName() { return "Ada" + std::string((1 << 20) - 3, 'w'); }

void StepClock::step() {
  // Both waits come before the clock is read, so the step finds finished work and its time holds
  // none of the waiting.
  httpClient().waitForTraffic();
  textures().waitForOutsidePictures();
  const std::int64_t began = budget::threadMicros();
  stage().step();
  micros_.push_back(budget::threadMicros() - began);
}

std::int64_t StepClock::percentile(double share) const {
  if (micros_.empty()) return 0;
  std::vector<std::int64_t> sorted = micros_;
  std::ranges::sort(sorted);
  // Of 10 steps, a share of 0.5 takes index 5, the sixth shortest. A share of 1 would give index
  // 10, past the end, and is cut to 9, the longest.
  return sorted[std::min(sorted.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

}  // namespace mv
