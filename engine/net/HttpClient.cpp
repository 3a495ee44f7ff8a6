/*
 * Runs requests by doing a little work in each step. send makes a transfer and queues a poll. poll
 * lets curl move its data, answers the transfers that are no longer under way, runs what finished
 * readers returned, and queues itself again while anything is pending. Callbacks may change the
 * lists, so each transfer or reading is taken out before its callback runs.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/net/Curl.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr std::size_t kLongReplyBytes = 64 << 10;  // takes a millisecond or more to read

}  // namespace

// Made with the first real request, so that an offline game never loads the HTTP and TLS libraries.
struct HttpClient::Session {
  explicit Session(const Curl& library) : curl(library) {
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    multi = curl.multiInit();
  }
  ~Session() {
    curl.multiCleanup(multi);
    curl.globalCleanup();
  }

  void advance() {
    int count = 0;
    curl.multiPerform(multi, &count);
    // finish removes the handle, which ends the message's life, so the result is passed by value.
    while (const CURLMsg* message = curl.multiInfoRead(multi, &count)) {
      if (message->msg == CURLMSG_DONE)
        HttpTransfer::of(curl, message->easy_handle).finish(message->data.result);
    }
  }

  const Curl& curl;
  CURLM* multi = nullptr;
};

HttpClient::HttpClient() = default;
// transfers_ is declared after session_ and so destroyed first, while the multi handle that its
// transfers must leave still exists.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Handler handler) {
  transfers_.push_back(std::make_unique<HttpTransfer>(std::move(handler)));
  // A transfer that does not start here is not under way, so the next poll answers it with status
  // 0.
  if (request.url.starts_with("http://") || request.url.starts_with("https://")) {
    const Curl* curl = Curl::load();
    if (curl && !session_) session_ = std::make_unique<Session>(*curl);
    if (session_) transfers_.back()->start(*curl, session_->multi, request, limits_);
  }
  pollNextStep();
}

void HttpClient::read(HttpRequest request, Reader reader) {
  send(std::move(request), [this, reader = std::move(reader)](const HttpReply& reply) {
    // A short reply is read at once, unless one before it is still being read.
    if (reply.body.size() < kLongReplyBytes && readings_.empty()) {
      if (const std::function<void()> done = reader(reply)) done();
      return;
    }
    // std::async copies the reply, which would otherwise end with its transfer.
    readings_.push_back(std::async(std::launch::async, reader, reply));
  });
}

void HttpClient::cancelAll() {
  transfers_.clear();
  // A future from std::async waits for its reader when destroyed; what the reader returned is
  // dropped.
  readings_.clear();
}

namespace {

bool isReady(const std::future<std::function<void()>>& reading, int millis = 0) {
  return reading.wait_for(std::chrono::milliseconds(millis)) == std::future_status::ready;
}

}  // namespace

void HttpClient::waitForTraffic(int millis) {
  if (!readings_.empty()) {
    isReady(readings_.front(), millis);
    return;
  }
  // A transfer that is no longer under way already gives the next poll work, so there is no wait.
  // Past this line a session exists, since no transfer can be under way without one.
  if (transfers_.empty() || !std::ranges::all_of(transfers_, &HttpTransfer::underWay)) return;
  session_->curl.multiPoll(session_->multi, nullptr, 0, millis, nullptr);
}

void HttpClient::pollNextStep() {
  if (std::exchange(pollQueued_, true)) return;
  stage().nextStep([] { getInstance()->poll(); });
}

void HttpClient::poll() {
  // Cleared first, so that a send from a handler below can queue the next poll.
  pollQueued_ = false;
  if (session_) session_->advance();
  // Handlers may send or cancel. The bound keeps one that retries a refused request from spinning here.
  for (int left = pendingCount(); left > 0; --left) {
    if (const auto transfer = takeFinished()) transfer->answer();
  }
  finishReadings();
  if (pendingCount() > 0) pollNextStep();
}

void HttpClient::finishReadings() {
  // Stops at the first unfinished reading, even if later ones are done, which keeps the results in
  // order.
  while (!readings_.empty() && isReady(readings_.front())) {
    const std::function<void()> done = readings_.front().get();
    readings_.pop_front();
    if (done) done();
  }
}

std::unique_ptr<HttpTransfer> HttpClient::takeFinished() {
  const auto found = std::ranges::find(transfers_, false, &HttpTransfer::underWay);
  if (found == transfers_.end()) return nullptr;
  auto transfer = std::move(*found);
  transfers_.erase(found);
  return transfer;
}

}  // namespace mv
