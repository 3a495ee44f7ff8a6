// The client of the social network and the game server: who the player is, the friends and their scores,
// the server's copy of the progress, and the mails.
//
// A login is a chain of requests, one at a time: profile, own portrait, own record, friends, and then each
// friend's portrait and record.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  const std::string& ownId() const { return ownId_; }
  const std::string& ownName() const { return ownName_; }
  const std::map<std::string, tagFBUser>& friends() const { return friends_; }

  // Ends in `events::kLoginOk` or `events::kLoginFail`. A record on the server replaces the local one.
  void onFacebookLoginOk(std::string token);
  void onFacebookLoginFailed();
  // Logs out, and wipes the progress on this device.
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

  // Once a step: takes the queue one step further.
  void update();
  bool isBusy() const { return !tasks_.empty(); }

 private:
  enum class TaskType { Profile = 1, OwnRecord, Friends, Portrait, FriendRecord };
  enum class TaskState { Queued, Running, Failed, Succeeded };
  struct tagHttpTask {
    TaskType type;
    std::string userId;  // of a portrait or record
    TaskState state = TaskState::Queued;
  };

  void saveMe() const;
  void loadMe();
  void clearMe();
  void saveFriends() const;
  void loadFriends();
  void clearFriends();
  static std::string portraitFile(const std::string& userId) { return userId + ".png"; }
  static bool hasPortrait(const std::string& userId);

  void addTask(TaskType type, std::string userId = {});
  void dropTasks();
  void checkFacebook();
  void doTask(tagHttpTask& task);
  std::string addressOf(const tagHttpTask& task) const;
  void onCurTaskSuccess(TaskType type);
  void onCurTaskFailed(TaskType type);

  // Each says whether its task succeeded.
  bool parseReply(const tagHttpTask& task, const HttpReply& reply);
  bool parseFBProfile(const HttpReply& reply);
  bool parseQMLoad(const HttpReply& reply);
  bool parseFBFriendsList(const HttpReply& reply);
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
  std::int64_t lastFriendsCheck_ = 0;
  std::deque<tagHttpTask> tasks_;  // the front one is current
  unsigned queueNumber_ = 0;       // a reply for a queue that was dropped is ignored
  std::shared_ptr<const Mails> mails_ = std::make_shared<const Mails>();
};

inline FBManager& social() { return *FBManager::getInstance(); }

}  // namespace mv
