// The player's identity and friends, and how they are kept between runs.
#include "core/social/FBManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/data/GameDataManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/store/Store.h"

namespace mv {
namespace {

constexpr char kIdentityKey[] = "FB_ME";
constexpr char kFriendCountKey[] = "FB_F_NUM";
constexpr char kFriendKeyStart[] = "FB_F_";
constexpr char kSeparator = '|';
constexpr char kDefaultFace[] = "theme/fb/face_touxiang.png";

std::string friendKey(int index) { return format("%s%d", kFriendKeyStart, index); }

// The indices of the stored friends below the stored count, in order. Only keys that are there are looked
// at, so no count, however large, costs more than the keys it names.
std::vector<int> storedFriends() {
  const int count = store().integer(kFriendCountKey);
  std::vector<int> indices;
  for (const std::string& key : store().keysStartingWith(kFriendKeyStart)) {
    int index = -1;
    const std::string_view digits = std::string_view(key).substr(std::size(kFriendKeyStart) - 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (index >= 0 && index < count && friendKey(index) == key) indices.push_back(index);
  }
  std::ranges::sort(indices);
  return indices;
}

// Removes the text's first field and returns it. A name comes last, so it may hold the separator.
std::string takeField(std::string& text) {
  const std::string field = text.substr(0, text.find(kSeparator));
  text.erase(0, field.size() + 1);
  return field;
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

void FBManager::saveMe() const { store().setText(kIdentityKey, ownId_ + kSeparator + ownName_); }

void FBManager::loadMe() {
  std::string text = store().text(kIdentityKey);
  if (text.find(kSeparator) == text.npos) return;
  const std::string id = takeField(text);
  if (!isValidUserId(id)) return;
  ownId_ = id;
  ownName_ = text;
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
  for (const auto& [id, user] : friends_) {
    store().setText(friendKey(index++), gamesToText(user.games) + kSeparator + id + kSeparator + user.name);
  }
  store().setInteger(kFriendCountKey, index);
}

void FBManager::loadFriends() {
  for (const int index : storedFriends()) {
    std::string text = store().text(friendKey(index));
    tagFBUser user;
    loadGameDataOnly(takeField(text), user.games);
    user.id = takeField(text);
    user.name = text;
    if (isValidUserId(user.id)) friends_[user.id] = user;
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
