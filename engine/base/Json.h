// A read-only view of parsed JSON that cannot be misused: a member that is absent or of another type
// reads as the fallback.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace mv {

class Json {
 public:
  // Absent when the text is not JSON. Any depth of nesting is safe.
  static Json parse(std::string_view text);
  // An asset. A missing or malformed one is reported as a problem, and absent.
  static Json load(std::string_view path);

  explicit operator bool() const { return value_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isText() const;
  bool isNumber() const;

  Json operator[](std::string_view member) const;
  Json at(std::size_t index) const;
  std::vector<Json> items() const;
  std::vector<std::pair<std::string, Json>> members() const;

  std::string text(std::string_view fallback = {}) const;
  float number(float fallback = 0) const;
  int integer(int fallback = 0) const;
  bool boolean(bool fallback = false) const;
  Vec2 point(Vec2 fallback = {}) const;  // written [x, y]

 private:
  Json view(const void* inner) const;

  std::shared_ptr<const void> value_;  // points into, and keeps alive, the whole document
};

}  // namespace mv
