/*
 * Decodes UTF-8 one sequence at a time, and moves on by at least one byte each time, so that it
 * ends on any input.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace mv {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;

int leadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
  // Keeps the first byte's share of the bits: for a length of 3 the mask is 0x0f, and 0xe4 gives
  // 4.
  char32_t character = text[0] & (0x7f >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (leadingOnes(byte) != 1) return std::nullopt;
    character = character << 6 | (byte & 0x3f);
  }
  return character <= kLastCharacter ? std::optional(character) : std::nullopt;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const int length = leadingOnes(text[0]);
    const auto wide = decodeSequence(text, length);
    characters += wide.value_or(length == 0 ? text[0] : kReplacement);
    // Only one byte of a bad sequence is skipped, so a valid character right behind it is still
    // read.
    text.remove_prefix(wide ? length : 1);
  }
  return characters;
}

}  // namespace mv
