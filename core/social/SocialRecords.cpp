/*
 * Checks ids, bounds names, and turns the player and the friends into stored text and back.
 * Reading peels fields off the front and leaves the rest as the name, so fields must be taken in
 * the order in which they were written. The id is checked last, and a bad one rejects the whole
 * text.
 */
#include "core/social/SocialRecords.h"

#include <algorithm>
#include <charconv>

#include "core/util/QMLib.h"

namespace mv {
namespace {

constexpr char kSeparator = '|';

// Removes the text's first field and returns it.
std::string_view takeField(std::string_view& text) {
  const std::string_view field = text.substr(0, text.find(kSeparator));
  // The min covers a last field with no separator behind it: "7|Ann" loses 2 characters and leaves
  // "Ann", but "7" loses only 1.
  text.remove_prefix(std::min(text.size(), field.size() + 1));
  return field;
}

}  // namespace

bool isValidUserId(std::string_view id) {
  constexpr std::size_t kLongest = 64;
  // The separator is not among these, so an id cannot split a stored text in the wrong place.
  constexpr std::string_view kAllowed = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
  return !id.empty() && id.size() <= kLongest && id.find_first_not_of(kAllowed) == id.npos;
}

std::string boundedName(std::string_view name) {
  return std::string(QMLib::getHeadString(name, kLongestName));
}

std::string identityText(const tagFBUser& player) { return player.id + kSeparator + player.name; }

std::optional<tagFBUser> readIdentity(std::string_view text) {
  if (text.find(kSeparator) == text.npos) return std::nullopt;
  // Members are initialised in the order written, so the id is off the text before the name takes
  // the rest.
  tagFBUser player{.id = std::string(takeField(text)), .name = boundedName(text)};
  if (!isValidUserId(player.id)) return std::nullopt;
  return player;
}

std::string friendText(const tagFBUser& user) {
  return gamesToText(user.games) + kSeparator + user.id + kSeparator + user.name;
}

std::optional<tagFBUser> readFriend(std::string_view text) {
  tagFBUser user;
  loadGameDataOnly(takeField(text), user.games);
  user.id = takeField(text);
  user.name = boundedName(text);
  if (!isValidUserId(user.id)) return std::nullopt;
  return user;
}

std::vector<int> friendIndices(const std::vector<std::string>& keys, int count) {
  constexpr std::string_view kStart = kFriendKeyStart;
  std::vector<int> indices;
  for (const std::string_view key : keys) {
    if (!key.starts_with(kStart)) continue;
    const std::string_view digits = key.substr(kStart.size());
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars reads "07" as 7 and "-0" as 0; accepting only the plain form leaves one key for
    // each index.
    const bool canonical =
        digits == "0" || (!digits.empty() && digits.front() >= '1' && digits.front() <= '9');
    if (error == std::errc() && end == digits.data() + digits.size() && canonical && index >= 0 &&
        index < count)
      indices.push_back(index);
  }
  std::ranges::sort(indices);
  return indices;
}

}  // namespace mv
