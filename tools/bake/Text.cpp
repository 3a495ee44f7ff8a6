/*
 * Cuts up, searches and converts short texts. The functions keep no state, and the texts they
 * return are copies that do not point into the argument.
 */
#include "tools/bake/Text.h"

#include <charconv>
#include <cmath>

namespace mv::bake {

std::string trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    std::string piece = trimmed(text.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(std::move(piece));
    start = end + 1;
  }
  return pieces;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, as it would be found without end.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::optional<double> toNumber(std::string_view text) {
  double number = 0;
  const char* const end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, number);
  // "12px" fails because reading stops before the end. "inf" and "nan" are read as numbers, so
  // they need the last test.
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string fromNumber(double number) {
  // Eight significant digits hide rounding noise: 0.1 + 0.2 gives "0.3".
  constexpr int kDigits = 8;
  char text[32];
  return {text, std::to_chars(text, std::end(text), number, std::chars_format::general, kDigits).ptr};
}

std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace mv::bake
