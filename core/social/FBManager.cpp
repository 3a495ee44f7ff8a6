// The player's identity and friends, and how they are kept between runs.
#include "core/social/FBManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/data/GameDataManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/store/Store.h"

namespace mv {
namespace {

constexpr char kIdentityKey[] = "FB_ME";
constexpr char kFriendCountKey[] = "FB_F_NUM";
constexpr char kDefaultFace[] = "theme/fb/face_touxiang.png";

std::string friendKey(int index) { return format("%s%d", kFriendKeyStart, index); }

// Only keys that are there are looked at, so no count, however large, costs more than the keys it names.
std::vector<int> storedFriends() {
  return friendIndices(store().keysStartingWith(kFriendKeyStart), store().integer(kFriendCountKey));
}

}  // namespace

FBManager::FBManager() {
  loadFriends();
  loadMe();
}

void FBManager::onFacebookLoginOk(std::string token) {
  token_ = std::move(token);
  dropTasks();
  addTask(TaskType::Profile);
}

void FBManager::onFacebookLoginFailed() {
  dropTasks();
  clearMe();
  clearFriends();
}

void FBManager::quitFacebook() {
  onFacebookLoginFailed();
  gameData().clearData();
}

void FBManager::saveMe() const { store().setText(kIdentityKey, identityText({ownId_, ownName_})); }

void FBManager::loadMe() {
  if (const std::optional<tagFBUser> player = readIdentity(store().text(kIdentityKey))) {
    ownId_ = player->id;
    ownName_ = player->name;
  }
}

void FBManager::clearMe() {
  token_.clear();
  ownId_.clear();
  ownName_.clear();
  awaitsOwnRecord_ = false;
  store().remove(kIdentityKey);
}

// Only the keys that change are written.
void FBManager::saveFriends() const {
  int index = 0;
  for (const auto& [id, user] : friends_) store().setText(friendKey(index++), friendText(user));
  store().setInteger(kFriendCountKey, index);
}

void FBManager::loadFriends() {
  for (const int index : storedFriends()) {
    if (std::optional<tagFBUser> user = readFriend(store().text(friendKey(index)))) {
      friends_[user->id] = std::move(*user);
    }
  }
}

void FBManager::clearFriends() {
  friends_.clear();
  for (const int index : storedFriends()) store().remove(friendKey(index));
  store().remove(kFriendCountKey);
}

bool FBManager::hasPortrait(const std::string& userId) {
  return isValidUserId(userId) && files().exists(files().writablePath(portraitFile(userId)));
}

std::string FBManager::getPortrait(const std::string& userId) {
  return hasPortrait(userId) ? files().writablePath(portraitFile(userId)) : kDefaultFace;
}

void MailList::remove(int id) {
  const auto found = std::ranges::lower_bound(unread_, id, {}, &tagMail::id);
  if (found != unread_.end() && (*found)->id == id) unread_.erase(found);
}

// The mails and the claimed ids are both in order, so they are walked side by side.
template <class Visit>
void FBManager::forEachUnread(Visit visit) const {
  const std::set<int>& claimed = gameData().claimedMails();
  auto nextClaimed = claimed.begin();
  for (const tagMail& mail : *mails_) {
    if (mail.coin > 0) {
      while (nextClaimed != claimed.end() && *nextClaimed < mail.id) ++nextClaimed;
      if (nextClaimed != claimed.end() && *nextClaimed == mail.id) continue;
    }
    if (!visit(mail)) return;
  }
}

MailList FBManager::getMails() const {
  std::vector<const tagMail*> unread;
  unread.reserve(mails_->size());
  forEachUnread([&](const tagMail& mail) {
    unread.push_back(&mail);
    return true;
  });
  return {mails_, std::move(unread)};
}

bool FBManager::hasMails() const {
  bool any = false;
  forEachUnread([&](const tagMail&) {
    any = true;
    return false;
  });
  return any;
}

}  // namespace mv
