// The part of FBManager that acts on what the servers answer.
#include <algorithm>
#include <iterator>

#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "core/social/FBManager.h"
#include "core/social/ServerReplies.h"
#include "engine/base/Files.h"
#include "engine/net/HttpClient.h"

namespace mv {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;  // of a record: that player has no copy on the server

// The view points into the reply, so it must not outlive it. Any status but 200 gives an empty
// body.
std::string_view goodBody(const HttpReply& reply) {
  return reply.status == kOk ? reply.body : std::string_view();
}

}  // namespace

// Only a friends list arrives already read, in `listed`, which is moved from; the other types are
// read from `reply` here.
bool FBManager::parseReply(const tagHttpTask& task, const HttpReply& reply, FriendsList& listed) {
  switch (task.type) {
    case TaskType::Profile: return parseFBProfile(reply);
    case TaskType::OwnRecord: return parseQMLoad(reply);
    case TaskType::Friends: return parseFBFriendsList(std::move(listed));
    case TaskType::Portrait: return parseFBPortrait(task.userId, reply);
    case TaskType::FriendRecord: return parseQMFriend(task.userId, reply);
  }
  return false;
}

bool FBManager::parseFBProfile(const HttpReply& reply) {
  const std::optional<tagFBUser> profile = replies::readProfile(goodBody(reply));
  if (!profile) return false;
  // Set only once the whole profile is read, and not stored yet: `parseQMLoad` does that when the
  // progress is settled.
  ownId_ = profile->id;
  ownName_ = profile->name;
  awaitsOwnRecord_ = true;
  return true;
}

bool FBManager::parseQMLoad(const HttpReply& reply) {
  // A player without a copy on the server keeps the local progress, and the task still succeeds.
  if (reply.status != kNotFound) {
    // A damaged copy must not replace good progress.
    const std::optional<std::string> record = replies::readOwnRecord(goodBody(reply));
    if (!record) return false;
    gameData().loadSavedData(*record, true);
  }
  // A failure above leaves the flag set and the identity unsaved.
  awaitsOwnRecord_ = false;
  saveMe();
  return true;
}

FBManager::FriendsList FBManager::readFriendsList(const HttpReply& reply) {
  return replies::readFriends(goodBody(reply));
}

bool FBManager::parseFBFriendsList(FriendsList listed) {
  if (!listed) return false;
  // An empty list succeeds but is not queued, as `takeListedFriends` takes a user from the front
  // listing before it checks the size.
  if (!listed->empty()) listings_.push_back({std::move(*listed), queueNumber_});
  return true;
}

bool FBManager::parseFBPortrait(const std::string& userId, const HttpReply& reply) {
  return reply.status == kOk && files().write(portraitFile(userId), reply.body);
}

bool FBManager::parseQMFriend(const std::string& userId, const HttpReply& reply) {
  if (reply.status == kNotFound) return true;
  const std::optional<std::string> record = replies::readRecord(goodBody(reply));
  if (!record) return false;
  // The friend may have been cleared since the request; the reply then changes nothing.
  if (const auto user = friends_.find(userId); user != friends_.end()) {
    // Edited as a copy, since `keepFriend` must first find the old ranks by the old scores.
    tagFBUser changed = user->second;
    loadGameDataOnly(*record, changed.games);
    saveFriend(keepFriend(std::move(changed)));
  }
  return true;
}

void FBManager::saveMyDataResponse(const HttpReply& reply) {
  // Any other status raises no event.
  if (reply.status == kOk)
    eventHub().dispatchQMEvent(reply.body == "ok" ? events::kSaveOk : events::kSaveFail);
}

std::shared_ptr<const Mails> FBManager::parseMails(const HttpReply& reply) {
  std::optional<std::vector<tagMail>> mails = replies::readMails(goodBody(reply));
  if (!mails) return nullptr;
  // Being stable, the sort keeps equal ids in order of arrival, so the last of a run is the
  // latest: ids 3, 1, 3 become 1, 3, 3, and the second 3 is kept. `forEachUnread` relies on the
  // ascending order.
  std::ranges::stable_sort(*mails, {}, &tagMail::id);
  auto byId = std::make_shared<Mails>();
  byId->reserve(mails->size());
  for (auto mail = mails->begin(); mail != mails->end(); ++mail) {
    // A later mail of the same id replaces an earlier one.
    if (std::next(mail) == mails->end() || std::next(mail)->id != mail->id) byId->push_back(std::move(*mail));
  }
  return byId;
}

}  // namespace mv
