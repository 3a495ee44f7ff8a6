// Reads a command or an option word by word. After the first word that is missing or malformed,
// `wellFormed` is false and the values are meaningless.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace mv {

class Words {
 public:
  explicit Words(std::string_view line);

  std::string word();
  std::string rest();  // may hold spaces, and may be empty
  Vec2 point();
  int count();  // 0 or more

  template <class T>
  T number() {
    const std::string digits = word();
    const char* end = digits.data() + digits.size();
    T value{};
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) sound_ = false;
    return value;
  }

  // Everything was read, and read as what it should be.
  bool wellFormed() const { return sound_ && left_.empty(); }

 private:
  std::string_view left_;
  bool sound_ = true;
};

}  // namespace mv
