// The social network and the game server, speaking real HTTP on loopback. While one exists the program's
// settings point at it. It answers 404 to whatever it has not been told about.
//
//   FakeServer server;
//   server.setProfile("1234567", "Ada");
//   server.addFriend("42", "Bob", "Stack*80*3*0");
//   social().onFacebookLoginOk("token");
//   server.settle();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mv {

class FakeServer {
 public:
  static constexpr char kProfilePath[] = "/me";
  static constexpr char kFriendsPath[] = "/me/friends";
  static constexpr char kSavePath[] = "/mv5/save.php";
  static constexpr char kMailPath[] = "/mv5/mail.html";
  static std::string recordPath(const std::string& userId);
  static std::string portraitPath(const std::string& userId) { return "/" + userId + "/picture"; }

  struct Request {
    std::string path;
    std::string token;  // decoded
    std::string body;
  };

  FakeServer();
  ~FakeServer();
  // Again after the program has been restarted.
  void pointProgramHere() const;

  // Texts go into the JSON as they are. Users get a portrait, and uploads are answered "ok".
  void setProfile(const std::string& userId, const std::string& name);
  void setRecord(const std::string& userId, const std::string& record);
  // `games` is the last section of a saved record; with none the friend has no record.
  void addFriend(const std::string& userId, const std::string& name, const std::string& games = {});
  // The friends list is empty again; the records of those who were on it stay.
  void forgetFriends();
  void addMail(int id, int coin, const std::string& title, const std::string& content);

  void answer(const std::string& path, int status, std::string body = {});
  // Requests for the path get no reply until it is released.
  void hold(const std::string& path);
  void release(const std::string& path);

  std::vector<Request> requests() const;
  std::vector<std::string> paths() const;
  std::vector<std::string> uploads() const;

  // Steps the stage, keeping pace with the network. Fails the test if it takes absurdly long.
  static void stepUntil(const std::function<bool()>& done);
  // Until every request is answered and its events are delivered.
  static void settle();
  void stepUntilAsked(const std::string& path) const;

 private:
  struct State;

  void addPortrait(const std::string& userId);

  std::unique_ptr<State> state_;
  std::vector<std::string> friends_;
  std::vector<std::string> mails_;
};

}  // namespace mv
