// Building and splitting texts, and the calendar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mv::QMLib {

// Keeps at most size - 1 characters, always terminates them, and returns how many it kept.
[[gnu::format(printf, 3, 4)]] int FormatString(char* buffer, std::size_t size, const char* pattern, ...);
std::string toString(int value);
// The leading decimal number, or 0. One that is too long reads as the largest of its sign.
std::int64_t toInteger(std::string_view text);

// The last `count` bytes; empty if there are fewer.
std::string getTailString(std::string_view text, int count);
// At most `limit` bytes from the start, ending on a whole UTF-8 character.
std::string_view getHeadString(std::string_view text, std::size_t limit);

// Empty parts count, except that a trailing delimiter adds none.
std::vector<std::string> ParseString(std::string_view text, std::string_view delimiter);
std::string join(const std::vector<std::string>& parts, std::string_view delimiter);
// Every occurrence, from left to right. An empty pattern occurs nowhere.
std::string ReplaceString(std::string_view source, std::string_view pattern, std::string_view replacement);

// Times are seconds since the epoch, days are local.
bool InSameDay(std::int64_t first, std::int64_t second);
std::int64_t startOfDay(std::int64_t time);

}  // namespace mv::QMLib
