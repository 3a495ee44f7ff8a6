#include "core/social/SocialRecords.h"

namespace mv {

bool isValidUserId(std::string_view id) {
  constexpr std::size_t kLongest = 64;
  constexpr std::string_view kAllowed = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
  return !id.empty() && id.size() <= kLongest && id.find_first_not_of(kAllowed) == id.npos;
}

}  // namespace mv
