#include "tests/support/ManyFriends.h"

#include <algorithm>
#include <ctime>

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

namespace {

std::int64_t threadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1'000;
}

}  // namespace

void StepClock::step() {
  httpClient().waitForTraffic();
  const std::int64_t began = threadMicros();
  stage().step();
  micros_.push_back(threadMicros() - began);
}

std::int64_t StepClock::percentile(double share) const {
  if (micros_.empty()) return 0;
  std::vector<std::int64_t> sorted = micros_;
  std::ranges::sort(sorted);
  return sorted[std::min(sorted.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

}  // namespace mv
