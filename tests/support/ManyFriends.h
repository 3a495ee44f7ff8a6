// What a social network may send that is large, and a clock for the steps that take it in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mv {

// Ids from 100000 up, each named by `nameOf` its number: a friends list as the social network writes it.
std::string friendId(int number);
std::string friendsList(int count, const std::function<std::string(int)>& nameOf);
// The name of 1 MiB that a profile may carry.
std::string hugeName();

// Steps the stage as a scripted run does, timing each step alone, without its waits for the network and for
// pictures from outside. The time
// is what the step costs the main thread, so that other programs on a busy machine do not count.
class StepClock {
 public:
  void step();
  std::int64_t percentile(double share) const;  // in microseconds; 0 before the first step
  std::int64_t longest() const { return percentile(1); }
  int count() const { return static_cast<int>(micros_.size()); }

 private:
  std::vector<std::int64_t> micros_;
};

}  // namespace mv
