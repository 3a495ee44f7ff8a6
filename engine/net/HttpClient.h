// Sends HTTP requests without ever holding up a frame. Replies arrive on the main thread, in a later step.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace mv {

class HttpTransfer;

struct HttpReply {
  int status = 0;  // 0 when no whole reply came
  std::string body;
};

struct HttpRequest {
  std::string url;   // http or https; any other, or none, fails with no traffic
  std::string body;  // posted as a form, unchanged; without one the request is a GET
};

struct HttpLimits {
  int connectMillis = 10'000;
  int totalMillis = 30'000;
  std::size_t replyBytes = 4 << 20;
};

class HttpClient : public Singleton<HttpClient> {
 public:
  using Handler = std::function<void(const HttpReply&)>;
  // For a reply that may be too long to read within a step. A long one is read on a passing thread, and what
  // the reader returns then runs on the main thread.
  using Reader = std::function<std::function<void()>(const HttpReply&)>;

  HttpClient();
  ~HttpClient();

  // The handler is called once, and never from inside `send`.
  void send(HttpRequest request, Handler handler);
  // The same with a reader. What readers return runs in the order of the replies.
  void read(HttpRequest request, Reader reader);
  // Drops every request under way; their handlers are never called. A reader that has begun is let finish.
  void cancelAll();
  void setLimits(HttpLimits limits) { limits_ = limits; }

  int pendingCount() const { return static_cast<int>(transfers_.size() + readings_.size()); }
  // For runs faster than real time: blocks until the next step has something to do, or the time is up.
  void waitForTraffic(int millis = 10);

 private:
  struct Session;

  void pollNextStep();
  void poll();
  std::unique_ptr<HttpTransfer> takeFinished();
  void finishReadings();

  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<HttpTransfer>> transfers_;
  std::deque<std::future<std::function<void()>>> readings_;
  HttpLimits limits_;
  bool pollQueued_ = false;
};

inline HttpClient& httpClient() { return *HttpClient::getInstance(); }

}  // namespace mv
