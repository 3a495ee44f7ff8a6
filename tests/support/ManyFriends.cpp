#include "tests/support/ManyFriends.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Stage.h"

namespace mv {

std::string friendId(int number) { return std::to_string(100000 + number); }

std::string friendsList(int count, const std::function<std::string(int)>& nameOf) {
  std::string list = R"({"data": [)";
  for (int number = 0; number < count; ++number) {
    if (number > 0) list += ", ";
    list += format(R"({"id": "%s", "name": "%s"})", friendId(number).c_str(), nameOf(number).c_str());
  }
  return list + "]}";
}

std::string hugeName() { return "Ada" + std::string((1 << 20) - 3, 'w'); }

std::int64_t stepBudget(std::int64_t micros) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return micros * 5;
#else
  return micros;
#endif
}

void StepClock::step() {
  using namespace std::chrono;
  httpClient().waitForTraffic();
  const auto began = steady_clock::now();
  stage().step();
  micros_.push_back(duration_cast<microseconds>(steady_clock::now() - began).count());
}

std::int64_t StepClock::percentile(double share) const {
  if (micros_.empty()) return 0;
  std::vector<std::int64_t> sorted = micros_;
  std::ranges::sort(sorted);
  return sorted[std::min(sorted.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

}  // namespace mv
