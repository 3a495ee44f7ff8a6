/*
 * Turns reply bodies into records in two steps: the body is parsed into a Json tree, then a
 * converter checks each entry and builds a record or gives nothing. Lists share one loop that
 * drops bad entries singly. A body of the wrong shape gives no list at all, so a caller can tell a
 * bad reply from an empty list.
 */
#include "core/social/ServerReplies.h"

#include "core/util/Numbers.h"
#include "core/util/QMLib.h"
#include "engine/base/Json.h"

namespace mv::replies {
namespace {

std::optional<tagFBUser> toUser(const Json& entry) {
  if (!isValidUserId(entry["id"].text()) || !entry["name"].isText()) return std::nullopt;
  return tagFBUser{entry["id"].text(), boundedName(entry["name"].text())};
}

// The server writes its numbers as strings.
int toNumber(const Json& member) { return saturate(QMLib::toInteger(member.text())); }

std::optional<tagMail> toMail(const Json& entry) {
  if (!entry.isObject()) return std::nullopt;
  // A number past the range of int is clamped, not wrapped: "3000000000" becomes 2147483647.
  tagMail mail{.id = toNumber(entry["id"]),
               .coin = toNumber(entry["coin"]),
               .title = {entry["title_txt_cn"].text(), entry["title_txt_en"].text()},
               .content = {entry["content_txt_cn"].text(), entry["content_txt_en"].text()}};
  // The saved record cannot hold a negative id, so such a mail would pay again at every start.
  if (mail.id < 0 && mail.coin > 0) return std::nullopt;
  return mail;
}

template <class T>
std::optional<std::vector<T>> toList(const Json& array, std::optional<T> (*toItem)(const Json&)) {
  if (!array.isArray()) return std::nullopt;
  std::vector<T> list;
  for (const Json& entry : array.items()) {
    if (std::optional<T> item = toItem(entry)) list.push_back(std::move(*item));
  }
  return list;
}

}  // namespace

std::optional<tagFBUser> readProfile(std::string_view body) { return toUser(Json::parse(body)); }

std::optional<std::vector<tagFBUser>> readFriends(std::string_view body) {
  return toList(Json::parse(body)["data"], toUser);
}

std::optional<std::string> readRecord(std::string_view body) {
  const Json record = Json::parse(body)["msg"];
  if (!record.isText()) return std::nullopt;
  return record.text();
}

std::optional<std::string> readOwnRecord(std::string_view body) {
  std::optional<std::string> record = readRecord(body);
  // Nothing and an empty text pass through unchanged; any other text that is not whole becomes
  // nothing, so it cannot replace the progress.
  if (!record || record->empty() || SavedRecord::isWhole(*record)) return record;
  return std::nullopt;
}

std::optional<std::vector<tagMail>> readMails(std::string_view body) {
  // Mails sit in the same member as a record, but as an array, so neither reader accepts the
  // other's body.
  return toList(Json::parse(body)["msg"], toMail);
}

}  // namespace mv::replies
