// Reads the bodies that the social network and the game server reply with. Any bytes are safe; a body that
// is not what it should be gives nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/social/SocialRecords.h"

namespace mv::replies {

std::optional<tagFBUser> readProfile(std::string_view body);
// Without the entries that are no valid profile.
std::optional<std::vector<tagFBUser>> readFriends(std::string_view body);
// The text of a saved record, as a friend's comes.
std::optional<std::string> readRecord(std::string_view body);
// The player's own copy, which replaces the progress here: only a whole record, or an empty text for none.
std::optional<std::string> readOwnRecord(std::string_view body);
std::optional<std::vector<tagMail>> readMails(std::string_view body);

}  // namespace mv::replies
