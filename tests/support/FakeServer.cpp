/*
 * Runs an HTTP server on a thread of its own that answers from a table of replies, which the test
 * fills from its own thread. The replies, the held paths and the noted requests are shared between
 * the threads, under one mutex. The waits at the end step the stage on the calling thread until a
 * condition holds, so the program's requests go out and their results arrive while the test waits.
 */
#include "tests/support/FakeServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/config/Settings.h"
#include "core/social/FBManager.h"
#include "core/util/QMLib.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kAnyPicture[] = "image/universal/universal_Xigua.png";
constexpr int kMostSteps = 5000;

std::string userJson(const std::string& id, const std::string& name) {
  return format(R"({"id": "%s", "name": "%s"})", id.c_str(), name.c_str());
}

std::string listJson(const char* member, const std::vector<std::string>& entries) {
  // Entries a and b under "data" give {"data": [a, b]}; no entries give an empty list, not a
  // missing member.
  return format(R"({"%s": [%s]})", member, QMLib::join(entries, ", ").c_str());
}

}  // namespace

struct FakeServer::State {
  void serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before the wait below, so a test can see that a held request has arrived.
    requests.push_back({request.path, request.get_param_value("access_token"), request.body});
    // Waiting lets go of the mutex, so the test can still change replies and release the path. The
    // reply is looked up afterwards, so one set during the hold is the one sent.
    released.wait(lock, [&] { return !held.contains(request.path); });
    const auto reply = replies.find(request.path);
    response.status = reply == replies.end() ? 404 : reply->second.status;
    if (reply != replies.end()) response.set_content(reply->second.body, "application/octet-stream");
    // A connection left open would hold up the server's end.
    response.set_header("Connection", "close");
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  std::map<std::string, HttpReply> replies;
  std::set<std::string> held;
  std::vector<Request> requests;
};

FakeServer::FakeServer() : state_(std::make_unique<State>()) {
  const auto serve = std::bind_front(&State::serve, state_.get());
  const httplib::Server::Handler handler = [serve](const auto& request, auto& response) {
    serve(request, response);
  };
  state_->server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
  // The system picks a free port. Binding before the thread starts makes the port known to this
  // thread at once.
  state_->port = state_->server.bind_to_any_port(kLoopback);
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  while (state_->port > 0 && !state_->server.is_running()) std::this_thread::yield();
  answer(kSavePath, 200, "ok");
  answer(kFriendsPath, 200, listJson("data", {}));
  pointProgramHere();
}

FakeServer::~FakeServer() {
  {
    // A handler still waiting on a held path would never finish, and the join below would wait for
    // it for ever; so the holds are dropped and the waiters woken before the server is stopped.
    const std::lock_guard lock(state_->mutex);
    state_->held.clear();
  }
  state_->released.notify_all();
  state_->server.stop();
  state_->thread.join();
}

void FakeServer::pointProgramHere() const {
  settings().gameServer = settings().socialNetwork = format("http://%s:%d", kLoopback, state_->port);
}

std::string FakeServer::recordPath(const std::string& userId) {
  return "/mv5/userdata/" + QMLib::getTailString(userId, 4) + "/" + userId + "/index.html";
}

void FakeServer::setProfile(const std::string& userId, const std::string& name) {
  answer(kProfilePath, 200, userJson(userId, name));
  addPortrait(userId);
}

void FakeServer::setRecord(const std::string& userId, const std::string& record) {
  answer(recordPath(userId), 200, format(R"({"msg": "%s"})", record.c_str()));
}

void FakeServer::addFriend(const std::string& userId, const std::string& name, const std::string& games) {
  friends_.push_back(userJson(userId, name));
  // One path has one body, so the whole list is written anew for each friend added.
  answer(kFriendsPath, 200, listJson("data", friends_));
  addPortrait(userId);
  // Games of "Stack*80*3*0" make the record "0---Stack*80*3*0", with the games after the
  // separator.
  if (!games.empty()) setRecord(userId, "0---" + games);
}

void FakeServer::forgetFriends() {
  friends_.clear();
  answer(kFriendsPath, 200, listJson("data", friends_));
}

void FakeServer::addMail(int id, int coin, const std::string& title, const std::string& content) {
  // Numbers are sent as quoted strings. The Chinese texts are the English ones with one character
  // in front, so a test can tell which language was shown: "Hi" becomes "中Hi".
  mails_.push_back(format(R"({"id": "%d", "coin": "%d", "title_txt_en": "%s", "title_txt_cn": "中%s",)"
                          R"( "content_txt_en": "%s", "content_txt_cn": "中%s"})",
                          id, coin, title.c_str(), title.c_str(), content.c_str(), content.c_str()));
  answer(kMailPath, 200, listJson("msg", mails_));
}

void FakeServer::addPortrait(const std::string& userId) {
  // Every user gets the same picture; if it cannot be read, the reply is still 200, with an empty
  // body.
  answer(portraitPath(userId), 200, files().readContent(kAnyPicture).value_or(""));
}

void FakeServer::answer(const std::string& path, int status, std::string body) {
  const std::lock_guard lock(state_->mutex);
  // A later answer for the same path replaces the earlier one.
  state_->replies[path] = {status, std::move(body)};
}

void FakeServer::hold(const std::string& path) {
  const std::lock_guard lock(state_->mutex);
  state_->held.insert(path);
}

void FakeServer::release(const std::string& path) {
  const std::lock_guard lock(state_->mutex);
  state_->held.erase(path);
  // Wakes every waiting handler; each checks its own path again, and those still held go back to
  // waiting.
  state_->released.notify_all();
}

std::vector<FakeServer::Request> FakeServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  // Answers a copy made under the lock, since the server's thread may be adding to the list
  // meanwhile.
  return state_->requests;
}

std::vector<std::string> FakeServer::paths() const {
  std::vector<std::string> all;
  for (const Request& request : requests()) all.push_back(request.path);
  return all;
}

std::vector<std::string> FakeServer::uploads() const {
  std::vector<std::string> bodies;
  for (const Request& request : requests()) {
    if (request.path == kSavePath) bodies.push_back(request.body);
  }
  return bodies;
}

void FakeServer::stepUntil(const std::function<bool()>& done) {
  for (int step = 0; !done(); ++step) {
    // A fatal failure leaves only this function, so a caller that loops has to check for it, as
    // `settle` does.
    ASSERT_LT(step, kMostSteps) << "what the test waits for never happened";
    // Waits just when a request is pending; otherwise the stage steps on without a pause.
    if (httpClient().pendingCount() > 0) httpClient().waitForTraffic();
    stage().step();
  }
}

void FakeServer::settle() {
  const auto quiet = [] { return httpClient().pendingCount() == 0 && !social().isBusy(); };
  // Delivering an event, or an empty queue, may each lead to another request.
  do {
    stepUntil(quiet);
    // One more step after all is quiet, then the check again: a request begun by that step starts
    // another round.
    stage().step();
  } while (!quiet() && !testing::Test::HasFatalFailure());
}

void FakeServer::stepUntilAsked(const std::string& path) const {
  // Looks at all requests since the server began, so a path asked for earlier ends the wait at
  // once. A held path counts too.
  stepUntil([&] { return std::ranges::count(paths(), path) > 0; });
}

}  // namespace mv
