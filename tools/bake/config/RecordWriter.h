// Appends the little-endian fields that the configuration file is made of.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "tools/bake/config/Entry.h"

namespace mv::bake {

class RecordWriter {
 public:
  const std::string& bytes() const { return bytes_; }

  void integer(int value) { number(value, 4); }
  void real(double value) { number(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4); }
  void text(const std::string& value) {
    number(value.size(), 2);
    bytes_ += value;
  }
  // {"cn": ..., "en": ...}
  void bilingual(const Entry& entry) {
    for (const char* language : {"cn", "en"}) {
      const std::string wording = entry[language].text();
      if (wording.empty() || wording.size() > kLongestText)
        entry[language].fail("must be 1 to 1023 bytes long");
      text(wording);
    }
  }

 private:
  static constexpr std::size_t kLongestText = 1023;  // the game shows no more

  void number(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes_ += static_cast<char>(value >> 8 * i);
  }

  std::string bytes_;
};

}  // namespace mv::bake
