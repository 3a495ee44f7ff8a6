// What the configuration file's reader and its writer, the bake, agree on.
#pragma once

#include <string>
#include <string_view>

namespace mv::config_format {

inline constexpr char kFileName[] = "qm.dat";

inline constexpr std::size_t kGameCount = 51;
inline constexpr std::size_t kTextCount = 80;
inline constexpr std::size_t kColorCount = 5;
inline constexpr std::size_t kThemeCount = 5;

// Enciphers and deciphers alike.
inline void XOR(std::string& bytes, std::string_view key) {
  if (key.empty()) return;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

}  // namespace mv::config_format
