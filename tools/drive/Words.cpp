/*
 * Takes a line apart from the front: left_ views the unread part, trimmed at both ends, so the
 * text must outlive the reader. Once sound_ is cleared, nothing sets it again.
 */
#include "tools/drive/Words.h"

#include <utility>

namespace mv {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

}  // namespace

Words::Words(std::string_view line) : left_(trimmed(line)) {}

std::string Words::word() {
  const std::string first(left_.substr(0, left_.find_first_of(kSpaces)));
  // Trimmed again, so that the next word starts at once and trailing spaces do not count as
  // unread.
  left_ = trimmed(left_.substr(first.size()));
  if (first.empty()) sound_ = false;
  return first;
}

std::string Words::rest() { return std::string(std::exchange(left_, {})); }

Vec2 Words::point() {
  const float x = number<float>();
  return {x, number<float>()};
}

int Words::count() {
  const int value = number<int>();
  if (value < 0) sound_ = false;
  return value;
}

}  // namespace mv
