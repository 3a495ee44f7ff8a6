// One request and its reply. A transfer that is never started answers as failed.
#pragma once

#include "engine/net/Curl.h"

#include "engine/net/HttpClient.h"

namespace mv {

// Goes from start through finish to answer, and is under way exactly while it holds a curl handle.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpClient::Handler handler) : handler_(std::move(handler)) {}
  ~HttpTransfer() { release(); }
  // Curl keeps the address of a started transfer, so it must not be copied or moved.
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  static HttpTransfer& of(const Curl& curl, CURL* handle);

  void start(const Curl& curl, CURLM* multi, const HttpRequest& request, const HttpLimits& limits);
  bool underWay() const { return handle_ != nullptr; }
  void finish(CURLcode result);
  void answer() const;

 private:
  static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* self);
  void release();

  HttpClient::Handler handler_;
  HttpReply reply_;
  std::size_t mostBytes_ = 0;
  // Borrowed, as is the multi handle: both must outlive the time that the transfer is under way.
  const Curl* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  CURL* handle_ = nullptr;
};

}  // namespace mv
