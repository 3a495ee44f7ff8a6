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
constexpr char kSeparator = '|';
constexpr char kDefaultFace[] = "theme/fb/face_touxiang.png";

std::string friendKey(int index) { return format("FB_F_%d", index); }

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

void FBManager::saveFriends() const {
  int index = 0;
  for (const auto& [id, user] : friends_) {
    store().setText(friendKey(index++), gamesToText(user.games) + kSeparator + id + kSeparator + user.name);
  }
  store().setInteger(kFriendCountKey, index);
}

void FBManager::loadFriends() {
  for (int index = 0, count = store().integer(kFriendCountKey); index < count; ++index) {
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
  for (int index = 0, count = store().integer(kFriendCountKey); index < count; ++index) {
    store().remove(friendKey(index));
  }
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
