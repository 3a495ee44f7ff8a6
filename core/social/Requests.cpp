// The part of FBManager that asks: the queue of a login, the upload and the mails.
#include "core/config/Settings.h"
#include "core/events/QMEventHelper.h"
#include "core/social/FBManager.h"
#include "core/util/QMLib.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/time/WallClock.h"

namespace mv {
namespace {

constexpr int kSecondsBetweenFriendChecks = 300;
constexpr int kFolderNameLength = 4;  // the server files a record under the end of its id

// Without a base there is no address, and the request fails with no traffic.
std::string addressAt(const std::string& base, const std::string& path) {
  return base.empty() ? "" : base + path;
}

std::string onGameServer(const std::string& path) { return addressAt(settings().gameServer, "/mv5" + path); }

std::string onSocialNetwork(const std::string& path) { return addressAt(settings().socialNetwork, path); }

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    encoded += plain ? std::string(1, c) : format("%%%02X", c);
  }
  return encoded;
}

}  // namespace

void FBManager::saveMyData(const std::string& record) {
  if (!isLoggedIn() || awaitsOwnRecord_) return;
  httpClient().send({onGameServer("/save.php"), "Name=" + ownId_ + "&Data=" + record}, saveMyDataResponse);
}

// A long list takes longer than a step to read, so it is read beside them.
void FBManager::fetchMails() {
  httpClient().read({onGameServer("/mail.html")}, [this](const HttpReply& reply) -> std::function<void()> {
    std::shared_ptr<const Mails> mails = parseMails(reply);
    if (!mails) return {};
    return [this, mails = std::move(mails)] { mails_ = mails; };
  });
}

void FBManager::update() {
  takeListedFriends();
  storeNewFriends();
  removeUnwantedFriends();
  forgetSome();
  if (tasks_.empty()) askAboutNextFriend();
  if (tasks_.empty() && !isListing()) checkFacebook();
  if (tasks_.empty()) return;
  tagHttpTask& task = tasks_.front();
  switch (task.state) {
    case TaskState::Queued: return doTask(task);
    case TaskState::Running: return;
    case TaskState::Failed: return onCurTaskFailed(task.type);
    case TaskState::Succeeded: return onCurTaskSuccess(task.type);
  }
}

void FBManager::addTask(TaskType type, std::string userId) { tasks_.push_back({type, std::move(userId)}); }

void FBManager::dropTasks() {
  tasks_.clear();
  toAsk_.clear();
  ++queueNumber_;
}

// Two requests for each listed friend, queued one friend at a time so that the queue stays short.
void FBManager::askAboutNextFriend() {
  if (toAsk_.empty()) return;
  addTask(TaskType::Portrait, toAsk_.front());
  addTask(TaskType::FriendRecord, std::move(toAsk_.front()));
  toAsk_.pop_front();
}

void FBManager::checkFacebook() {
  if (token_.empty() || !isLoggedIn()) return;
  const std::int64_t now = wallClock().now();
  if (now - lastFriendsCheck_ <= kSecondsBetweenFriendChecks) return;
  lastFriendsCheck_ = now;
  addTask(TaskType::Friends);
}

void FBManager::doTask(tagHttpTask& task) {
  if (task.type == TaskType::Portrait && hasPortrait(task.userId)) {
    task.state = TaskState::Succeeded;
    return;
  }
  task.state = TaskState::Running;
  const auto answer = [this, task, queue = queueNumber_](const HttpReply& reply, FriendsList& listed) {
    if (queue != queueNumber_) return;
    const bool succeeded = parseReply(task, reply, listed);
    tasks_.front().state = succeeded ? TaskState::Succeeded : TaskState::Failed;
  };
  if (task.type != TaskType::Friends) {
    httpClient().send({addressOf(task)}, [answer](const HttpReply& reply) {
      FriendsList none;
      answer(reply, none);
    });
    return;
  }
  // A list of many friends takes long to read, so it is read beside the steps.
  httpClient().read({addressOf(task)}, [answer](const HttpReply& reply) -> std::function<void()> {
    return [answer, status = reply.status, listed = readFriendsList(reply)]() mutable {
      answer({status}, listed);
    };
  });
}

std::string FBManager::addressOf(const tagHttpTask& task) const {
  const std::string query = "?fields=id,name&access_token=" + percentEncoded(token_);
  const std::string& id = task.userId;
  switch (task.type) {
    case TaskType::Profile: return onSocialNetwork("/me" + query);
    case TaskType::Friends: return onSocialNetwork("/me/friends" + query);
    case TaskType::Portrait: return onSocialNetwork("/" + id + "/picture?type=large");
    case TaskType::OwnRecord:
    case TaskType::FriendRecord: break;
  }
  return onGameServer("/userdata/" + QMLib::getTailString(id, kFolderNameLength) + "/" + id + "/index.html");
}

void FBManager::onCurTaskSuccess(TaskType type) {
  tasks_.pop_front();
  if (type == TaskType::Profile) {
    addTask(TaskType::Portrait, ownId_);
    addTask(TaskType::OwnRecord, ownId_);
  } else if (type == TaskType::OwnRecord) {
    addTask(TaskType::Friends);
    eventHub().dispatchQMEvent(events::kLoginOk);
  }
}

void FBManager::onCurTaskFailed(TaskType type) {
  tasks_.pop_front();
  if (type != TaskType::Profile && type != TaskType::OwnRecord) return;
  eventHub().dispatchQMEvent(events::kLoginFail);
  onFacebookLoginFailed();
}

}  // namespace mv
