// The client of the social network and the game server: who the player is, the friends and their scores,
// the server's copy of the progress, and the mails.
//
// A login is a chain of requests, one at a time: profile, own portrait, own record, friends, and then each
// friend's portrait and record.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/social/FriendRanks.h"
#include "core/social/SocialRecords.h"
#include "engine/base/Singleton.h"

namespace mv {

struct HttpReply;

// In ascending id order, one mail to an id.
using Mails = std::vector<tagMail>;

// The mails still to be read or claimed, in id order. It keeps the list that they were taken from, so a
// later fetch changes none of them.
class MailList {
 public:
  MailList() = default;
  MailList(std::shared_ptr<const Mails> fetched, std::vector<const tagMail*> unread)
      : fetched_(std::move(fetched)), unread_(std::move(unread)) {}

  int size() const { return static_cast<int>(unread_.size()); }
  bool empty() const { return unread_.empty(); }
  const tagMail& operator[](int index) const { return *unread_[index]; }
  // Takes the mail of that id out of the list, if it is in it.
  void remove(int id);

 private:
  std::shared_ptr<const Mails> fetched_;
  std::vector<const tagMail*> unread_;
};

class FBManager : public Singleton<FBManager> {
 public:
  FBManager();

  bool isLoggedIn() const { return !ownId_.empty(); }
  // The identity has come, but the server's copy of the progress has not yet: the progress here is still
  // the device's own.
  bool isLoggingIn() const { return awaitsOwnRecord_; }
  const std::string& ownId() const { return ownId_; }
  const std::string& ownName() const { return ownName_; }
  const std::map<std::string, tagFBUser>& friends() const { return friends_; }

  // Ends in `events::kLoginOk` or `events::kLoginFail`. A record on the server replaces the local one.
  void onFacebookLoginOk(std::string token);
  void onFacebookLoginFailed();
  // Logs out, and wipes the progress on this device, unless the login has not yet brought the server's
  // copy: it then only ends, and nothing of it lands afterwards.
  void quitFacebook();

  // The path of the user's picture, or of the default face.
  static std::string getPortrait(const std::string& userId);
  // Rankings of the player and the friends, best first: in one game, and over all games.
  std::vector<tagFBRankData> getFBRankData(const std::string& gameKey) const;
  std::vector<tagFBRankData> getFBBuddyData() const;
  tagGameChase getFBChaseData(int score, const std::string& gameKey) const;

  // Only while logged in. If the server answers, ends in `events::kSaveOk` or `events::kSaveFail`.
  void saveMyData(const std::string& record);

  void fetchMails();
  // Those fetched last, by id, without the ones whose watermelons were claimed.
  MailList getMails() const;
  // Whether that list would hold any. It stops at the first.
  bool hasMails() const;

  // Once a step: takes the queue one step further, and a few more of the friends listed last into the store.
  void update();
  bool isBusy() const {
    return !tasks_.empty() || !toAsk_.empty() || isListing() || !unstored_.empty() || !unwanted_.empty() ||
           !forgotten_.empty();
  }

 private:
  enum class TaskType { Profile = 1, OwnRecord, Friends, Portrait, FriendRecord };
  enum class TaskState { Queued, Running, Failed, Succeeded };
  struct tagHttpTask {
    TaskType type;
    std::string userId;  // of a portrait or record
    TaskState state = TaskState::Queued;
  };

  using FriendsList = std::optional<std::vector<tagFBUser>>;
  // A friends list that came, with the queue that was running then.
  struct Listing {
    std::vector<tagFBUser> users;
    unsigned queue;
    std::size_t taken = 0;
  };

  void saveMe() const;
  void loadMe();
  void clearMe();
  tagFBUser& keepFriend(tagFBUser user);
  void saveFriend(const tagFBUser& user);
  void storeNewFriends();
  void takeListedFriends();
  bool isListing() const { return !listings_.empty(); }
  void loadFriends();
  void clearFriends();
  void removeUnwantedFriends();
  static std::string portraitFile(const std::string& userId) { return userId + ".png"; }
  static bool hasPortrait(const std::string& userId);

  void addTask(TaskType type, std::string userId = {});
  void dropTasks();
  void askAboutNextFriend();
  void checkFacebook();
  void doTask(tagHttpTask& task);
  std::string addressOf(const tagHttpTask& task) const;
  void onCurTaskSuccess(TaskType type);
  void onCurTaskFailed(TaskType type);

  // Each says whether its task succeeded.
  bool parseReply(const tagHttpTask& task, const HttpReply& reply, FriendsList& listed);
  bool parseFBProfile(const HttpReply& reply);
  bool parseQMLoad(const HttpReply& reply);
  static FriendsList readFriendsList(const HttpReply& reply);
  bool parseFBFriendsList(FriendsList listed);
  bool parseQMFriend(const std::string& userId, const HttpReply& reply);
  static bool parseFBPortrait(const std::string& userId, const HttpReply& reply);
  static void saveMyDataResponse(const HttpReply& reply);
  // Touches nothing of the manager, so that it may run on any thread. Null unless the reply is a mail list.
  static std::shared_ptr<const Mails> parseMails(const HttpReply& reply);
  // Stops once `visit` answers false.
  template <class Visit>
  void forEachUnread(Visit visit) const;

  std::string token_;  // never stored, never logged
  std::string ownId_;
  std::string ownName_;
  bool awaitsOwnRecord_ = false;  // an upload now would overwrite the server's copy unseen
  std::map<std::string, tagFBUser> friends_;
  FriendRanks ranks_;  // of the friends above
  // Each friend's index among the stored ones. A friend keeps the index it was first stored at, so that its
  // record rewrites its own key alone; one that is not stored yet waits in `unstored_`, oldest first.
  std::map<std::string, int, std::less<>> slots_;
  int nextSlot_ = 0;
  std::deque<std::string> unstored_;
  std::deque<Listing> listings_;  // taken in a few at a time
  std::vector<int> unwanted_;     // indices of friends that are no longer, highest first
  std::vector<int> strays_;       // stored keys below the count that hold no friend of ours
  // What cleared friends took in memory, freed a few at a time.
  struct Forgotten {
    std::map<std::string, tagFBUser> friends;
    FriendRanks ranks;
    std::map<std::string, int, std::less<>> slots;
    bool dropSome(int count);  // true once nothing is left
  };
  std::deque<Forgotten> forgotten_;
  void forgetSome();
  std::int64_t lastFriendsCheck_ = 0;
  std::deque<tagHttpTask> tasks_;  // the front one is current
  std::deque<std::string> toAsk_;  // friends whose portrait and record are asked for once the queue is empty
  unsigned queueNumber_ = 0;       // a reply for a queue that was dropped is ignored
  std::shared_ptr<const Mails> mails_ = std::make_shared<const Mails>();
};

inline FBManager& social() { return *FBManager::getInstance(); }

}  // namespace mv
