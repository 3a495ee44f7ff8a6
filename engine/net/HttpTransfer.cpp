/*
 * Carries one request through a curl easy handle. start sets up the handle and joins it to the
 * multi handle, receive gathers the body as curl delivers it, finish settles the reply and lets
 * the handle go, and answer passes the reply on.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/base/Log.h"

namespace mv {
namespace {

constexpr const char* kProtocols = "http,https";
// A long, because curl_easy_setopt is variadic and reads numeric options as long.
constexpr long kMostRedirects = 5;

}  // namespace

HttpTransfer& HttpTransfer::of(const Curl& curl, CURL* handle) {
  void* self = nullptr;
  // start stored this pointer as CURLOPT_PRIVATE.
  curl.easyGetinfo(handle, CURLINFO_PRIVATE, &self);
  return *static_cast<HttpTransfer*>(self);
}

void HttpTransfer::start(const Curl& curl, CURLM* multi, const HttpRequest& request,
                         const HttpLimits& limits) {
  handle_ = curl.easyInit();
  if (!handle_) return;
  curl_ = &curl;
  multi_ = multi;
  mostBytes_ = limits.replyBytes;
  const auto set = [this](CURLoption option, auto value) { curl_->easySetopt(handle_, option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT_MS, long{limits.connectMillis});
  set(CURLOPT_TIMEOUT_MS, long{limits.totalMillis});
  set(CURLOPT_WRITEFUNCTION, &receive);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_PRIVATE, this);
  // The size must be set before curl copies the body, or the copy would end at the first zero
  // byte.
  if (!request.body.empty()) {
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
  // A refused handle is let go at once, so the transfer counts as ended, with status 0.
  if (curl.multiAddHandle(multi, handle_) != CURLM_OK) release();
}

void HttpTransfer::finish(CURLcode result) {
  // An HTTP error such as 404 is still CURLE_OK, and keeps its status and body.
  if (result == CURLE_OK) {
    long status = 0;
    curl_->easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
  } else {
    reply_ = {};
    // Never the address: it may hold an access token.
    logLine(std::string("a request failed: ") + curl_->easyStrerror(result));
  }
  release();
}

void HttpTransfer::answer() const {
  if (handler_) handler_(reply_);
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* self) {
  HttpTransfer& transfer = *static_cast<HttpTransfer*>(self);
  const std::size_t length = size * count;
  // Taking fewer bytes than offered makes curl fail the transfer, and finish then drops what was
  // gathered.
  if (transfer.reply_.body.size() + length > transfer.mostBytes_) return 0;
  transfer.reply_.body.append(bytes, length);
  return length;
}

void HttpTransfer::release() {
  // Reached from finish and again from the destructor; the null handle makes the second call do
  // nothing.
  if (!handle_) return;
  curl_->multiRemoveHandle(multi_, handle_);
  curl_->easyCleanup(handle_);
  handle_ = nullptr;
}

}  // namespace mv
