/*
 * Stateless helpers for texts and the local calendar. The text functions work on bytes; only the
 * head cut looks at UTF-8, so as not to split a character. That cut returns a view into the
 * caller's text, which must outlive it, while the other functions that return text return a copy.
 */
#include "core/util/QMLib.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace mv::QMLib {
namespace {

std::tm localTime(std::time_t time) {
  std::tm calendar{};
  localtime_r(&time, &calendar);
  return calendar;
}

bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

int FormatString(char* buffer, std::size_t size, const char* pattern, ...) {
  if (!buffer || size == 0) return 0;
  std::va_list values;
  va_start(values, pattern);
  const int wanted = std::vsnprintf(buffer, size, pattern, values);
  va_end(values);
  // vsnprintf returns the length it wanted, or a negative number on failure: 12 characters for a
  // buffer of 8 keep 7, and a failure keeps 0.
  const std::size_t kept = std::min<std::size_t>(std::max(wanted, 0), size - 1);
  buffer[kept] = '\0';
  return static_cast<int>(kept);
}

std::string toString(int value) { return std::to_string(value); }

std::int64_t toInteger(std::string_view text) { return std::strtoll(std::string(text).c_str(), nullptr, 10); }

std::string getTailString(std::string_view text, int count) {
  if (count <= 0 || std::ssize(text) < count) return {};
  return std::string(text.substr(text.size() - count));
}

std::string_view getHeadString(std::string_view text, std::size_t limit) {
  // From here on text[limit] exists and is the first byte cut off. While it continues a character
  // the cut moves back, so a limit of 2 on "a" and a two-byte character keeps just "a".
  if (text.size() <= limit) return text;
  while (limit > 0 && continuesCharacter(text[limit])) --limit;
  return text.substr(0, limit);
}

std::vector<std::string> ParseString(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> parts;
  // With a comma as delimiter, "a,,b," gives "a", "" and "b"; an empty text gives no parts.
  while (!text.empty()) {
    const std::size_t end = delimiter.empty() ? text.npos : text.find(delimiter);
    parts.emplace_back(text.substr(0, end));
    if (end == text.npos) break;
    text.remove_prefix(end + delimiter.size());
  }
  return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view delimiter) {
  std::string text;
  for (const std::string& part : parts) {
    // Compares addresses, not contents, so a later part equal to the first still gets its
    // delimiter.
    if (&part != &parts.front()) text += delimiter;
    text += part;
  }
  return text;
}

std::string ReplaceString(std::string_view source, std::string_view pattern, std::string_view replacement) {
  std::string result;
  while (!pattern.empty()) {
    const std::size_t found = source.find(pattern);
    if (found == source.npos) break;
    result.append(source.substr(0, found)).append(replacement);
    // The search goes on behind the match, so a replacement that holds the pattern is not replaced
    // again.
    source.remove_prefix(found + pattern.size());
  }
  return result.append(source);
}

bool InSameDay(std::int64_t first, std::int64_t second) {
  const std::tm a = localTime(first);
  const std::tm b = localTime(second);
  return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

std::int64_t startOfDay(std::int64_t time) {
  std::tm calendar = localTime(time);
  calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
  // Summer time may differ between midnight and `time`, so mktime has to work it out anew.
  calendar.tm_isdst = -1;
  return std::mktime(&calendar);
}

}  // namespace mv::QMLib
