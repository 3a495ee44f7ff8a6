// The player's identity and friends, and how they are kept between runs.
#include "core/social/FBManager.h"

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
  const bool progressIsTheAccounts = !isLoggingIn();
  onFacebookLoginFailed();
  if (progressIsTheAccounts) gameData().clearData();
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

std::vector<tagMail> FBManager::getMails() const {
  std::vector<tagMail> unread;
  for (const auto& [id, mail] : mails_) {
    if (mail.coin <= 0 || !gameData().claimedMails().contains(id)) unread.push_back(mail);
  }
  return unread;
}

}  // namespace mv
