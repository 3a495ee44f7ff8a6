// Reading UTF-8 that may come from anywhere.
#pragma once

#include <string>
#include <string_view>

namespace mv {

// Each byte that belongs to no valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace mv
