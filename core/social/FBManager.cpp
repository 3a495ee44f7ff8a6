// The player's identity and friends, and how they are kept between runs.
#include "core/social/FBManager.h"

#include <algorithm>
#include <functional>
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
constexpr int kNotStored = -1;
// However long a friends list, a step takes in and stores only this many of it.
constexpr int kFriendsTakenPerStep = 50;
constexpr int kFriendsStoredPerStep = 50;
constexpr int kFriendsForgottenPerStep = 1000;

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

tagFBUser& FBManager::keepFriend(tagFBUser user) {
  const auto [kept, isNew] = friends_.try_emplace(user.id);
  if (!isNew) ranks_.remove(kept->second);
  kept->second = std::move(user);
  ranks_.add(kept->second);
  return kept->second;
}

// A friend that is stored already is written at once; a new one takes the next free index in its turn.
void FBManager::saveFriend(const tagFBUser& user) {
  const auto [slot, isNew] = slots_.try_emplace(user.id, kNotStored);
  if (isNew) {
    unstored_.push_back(user.id);
  } else if (slot->second != kNotStored) {
    store().setText(friendKey(slot->second), friendText(user));
  }
}

// The count and the keys below it land together, so a store never names a friend it does not hold.
void FBManager::storeNewFriends() {
  if (unstored_.empty()) return;
  for (int left = kFriendsStoredPerStep; left > 0 && !unstored_.empty(); --left) {
    const std::string id = std::move(unstored_.front());
    unstored_.pop_front();
    const auto user = friends_.find(id);
    if (user == friends_.end()) continue;
    slots_[id] = nextSlot_;
    store().setText(friendKey(nextSlot_++), friendText(user->second));
  }
  store().setInteger(kFriendCountKey, nextSlot_);
}

// Each is kept with no games until its record comes.
void FBManager::takeListedFriends() {
  for (int left = kFriendsTakenPerStep; left > 0 && !listings_.empty(); --left) {
    Listing& listing = listings_.front();
    tagFBUser& user = listing.users[listing.taken++];
    if (listing.queue == queueNumber_) toAsk_.push_back(user.id);
    saveFriend(keepFriend(std::move(user)));
    if (listing.taken == listing.users.size()) listings_.pop_front();
  }
}

void FBManager::loadFriends() {
  for (const int index : storedFriends()) {
    std::optional<tagFBUser> user = readFriend(store().text(friendKey(index)));
    if (!user) {
      strays_.push_back(index);
      continue;
    }
    if (const auto earlier = slots_.find(user->id); earlier != slots_.end())
      strays_.push_back(earlier->second);
    slots_[user->id] = index;
    nextSlot_ = index + 1;
    keepFriend(std::move(*user));
  }
}

// Without the count no key is read again, so the keys themselves go a few at a time, lowest first, as does
// what the friends took in memory.
void FBManager::clearFriends() {
  for (int index = nextSlot_ - 1; index >= 0; --index) unwanted_.push_back(index);
  if (!strays_.empty()) {
    unwanted_.insert(unwanted_.end(), strays_.begin(), strays_.end());
    std::ranges::sort(unwanted_, std::greater());
    unwanted_.erase(std::unique(unwanted_.begin(), unwanted_.end()), unwanted_.end());
  }
  strays_.clear();
  nextSlot_ = 0;
  store().remove(kFriendCountKey);
  removeUnwantedFriends();

  forgotten_.push_back({std::move(friends_), std::move(ranks_), std::move(slots_)});
  friends_.clear();
  ranks_.clear();
  slots_.clear();
  unstored_.clear();
  listings_.clear();
  toAsk_.clear();
}

bool FBManager::Forgotten::dropSome(int count) {
  if (!ranks.dropSome(count)) return false;  // before the friends that it points to
  eraseFirst(friends, count);
  eraseFirst(slots, count);
  return friends.empty() && slots.empty();
}

void FBManager::forgetSome() {
  if (!forgotten_.empty() && forgotten_.front().dropSome(kFriendsForgottenPerStep)) forgotten_.pop_front();
}

// A key that a later login has stored a friend under again stays.
void FBManager::removeUnwantedFriends() {
  for (int left = kFriendsStoredPerStep; left > 0 && !unwanted_.empty(); --left) {
    if (unwanted_.back() >= nextSlot_) store().remove(friendKey(unwanted_.back()));
    unwanted_.pop_back();
  }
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
