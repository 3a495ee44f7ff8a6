// One JSON object of the configuration's sources. A member that is missing or wrong fails the plan, and
// reads as empty.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/Json.h"

namespace mv::bake {

class Entry {
 public:
  // The whole of a source.
  Entry(Plan& plan, const std::string& source);

  bool has(const char* name) const { return member(*value_, name); }
  Entry operator[](const char* name) const;
  std::vector<Entry> items() const;
  // Catches misspelt names, which would otherwise just leave a default in place.
  void allowOnly(std::initializer_list<std::string_view> names) const;

  std::string text() const;
  double number() const;
  int integer() const;
  int color() const;  // from "#rrggbb", with red in the lowest byte

  void fail(const std::string& reason) const;

 private:
  Entry inner(const JsonValue& value, const std::string& step) const;

  Plan* plan_;
  std::string place_;
  std::shared_ptr<const JsonValue> value_;  // keeps the whole document alive
};

}  // namespace mv::bake
