/*
 * Runs the HTTP client against real servers on the loopback address. Replies are delivered during
 * engine steps, so the tests alternate between waiting for traffic and stepping until nothing is
 * pending. Status 0 stands for a request that brought no usable answer. Server handlers run on
 * threads of their own, and the teardown order lets them finish before what they use is destroyed.
 */
#include "engine/net/HttpClient.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using httplib::Request;
using httplib::Response;

// Serves on a loopback port for as long as it lives.
class Serving {
 public:
  // The port is bound before the thread starts, so address() is right from the start. The wait for
  // is_running() gives a stop() that follows at once a running loop to end.
  explicit Serving(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { server_.stop(); }

  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server& server_;
  int port_;
  // Joined on destruction, after the destructor body has told the server to stop; without that
  // stop the join would wait for ever.
  std::jthread thread_;
};

class HttpClientTest : public StageTest {
 protected:
  HttpClientTest() {
    // With one request to a connection, no server thread lingers for a second one.
    server_.set_keep_alive_max_count(1);
    // The explicit length keeps the zero byte and what follows; a plain literal would end after
    // "a".
    server_.Get("/page", [](const Request&, Response& reply) { reply.body = std::string("a\0b", 3); });
    server_.Get("/big", [](const Request&, Response& reply) { reply.body.assign(2000, 'x'); });
    server_.Get("/long", [](const Request&, Response& reply) { reply.body.assign(100'000, 'x'); });
    server_.Get("/broken", [](const Request&, Response& reply) { reply.status = 500; });
    // Holds its server thread until the test is torn down, so the client never gets an answer from
    // it.
    server_.Get("/never", [this](const Request&, Response&) { testOver_.wait(); });
    server_.Get("/loop", [](const Request&, Response& reply) { reply.set_redirect("/loop"); });
    server_.Get("/go", [](const Request& asked, Response& reply) {
      reply.set_redirect(asked.get_param_value("to"));
    });
    server_.Post("/echo", [](const Request& asked, Response& reply) {
      reply.body = asked.get_header_value("Content-Type") + " " + asked.body;
    });
    serving_.emplace(server_);
    setLogSink([this](std::string_view line) { log += line; });
  }
  ~HttpClientTest() override {
    setLogSink({});
    // Frees the handlers waiting in /never. It must come before serving_ is destroyed, whose join
    // would otherwise wait for them without end.
    endOfTest_.set_value();
  }

  std::string url(const std::string& path) const { return "http://" + serving_->address() + path; }

  // Handlers may send more requests while this runs; those count as pending too and are waited
  // for.
  static void settle() {
    while (httpClient().pendingCount() > 0) {
      httpClient().waitForTraffic();
      steps(1);
    }
  }

  static HttpReply fetch(HttpRequest request) {
    std::vector<HttpReply> replies;
    httpClient().send(std::move(request), [&](const HttpReply& reply) { replies.push_back(reply); });
    // Even an address refused outright must not call the handler from within send().
    EXPECT_TRUE(replies.empty());
    settle();
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  std::string log;
  const std::thread::id mainThread = std::this_thread::get_id();

 private:
  std::promise<void> endOfTest_;
  std::shared_future<void> testOver_ = endOfTest_.get_future();
  httplib::Server server_;
  // Declared last and so destroyed first, while the server and the future its handlers use still
  // exist. It is filled only once the routes are set.
  std::optional<Serving> serving_;
};

TEST_F(HttpClientTest, AnswersWithTheStatusAndBodyOrWithNothing) {
  const std::string page("a\0b", 3);
  // /echo is registered for POST alone, so its 200 shows that giving a body makes the request a
  // POST. The zeros come from a redirect to a file, a redirect without end, 2000 bytes against a
  // limit of 1000, and addresses that are not http.
  const struct {
    HttpRequest request;
    HttpReply reply;
  } cases[] = {
      {{url("/page")}, {200, page}},
      {{url("/echo"), "Name=7&Data=1*2#-"}, {200, "application/x-www-form-urlencoded Name=7&Data=1*2#-"}},
      {{url("/nothing")}, {404}},
      {{url("/broken")}, {500}},
      {{url("/go?to=/page")}, {200, page}},
      {{url("/go?to=file:///etc/passwd")}, {0}},
      {{url("/loop")}, {0}},
      {{url("/big")}, {0}},
      {{"file:///etc/passwd"}, {0}},
      {{"/page"}, {0}},
      {{""}, {0}},
  };
  httpClient().setLimits({.replyBytes = 1000});
  for (const auto& [request, expected] : cases) {
    const HttpReply reply = fetch(request);
    EXPECT_EQ(reply.status, expected.status) << request.url;
    EXPECT_EQ(reply.body, expected.body) << request.url;
  }
}

TEST_F(HttpClientTest, GivesUpOnASilentServerWithoutLoggingTheAddress) {
  httpClient().setLimits({.totalMillis = 50});
  EXPECT_EQ(fetch({url("/never?access_token=secret")}).status, 0);
  // The failure is logged, but the query of the address must stay out of the line.
  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("failed"), testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(HttpClientTest, ASlowRequestHoldsUpNoOtherAndAHandlerMayCancelAndSend) {
  std::vector<int> statuses;
  const auto note = [&](const HttpReply& reply) { statuses.push_back(reply.status); };
  httpClient().send({url("/never")}, note);
  httpClient().send({url("/page")}, [&](const HttpReply& reply) {
    note(reply);
    // Drops the /never request without a call to its handler, so no third status is noted. The
    // request sent next comes after the cancelling and survives it.
    httpClient().cancelAll();
    httpClient().send({url("/nothing")}, note);
  });
  settle();
  EXPECT_THAT(statuses, testing::ElementsAre(200, 404));
}

TEST_F(HttpClientTest, ALongReplyIsReadBesideTheStepsAndWhatReadersMakeRunsInTheOrderOfTheReplies) {
  std::promise<void> finishFirst;
  const std::shared_future<void> firstMayFinish = finishFirst.get_future();
  // Atomic, because readers on different threads may count themselves in.
  std::atomic<int> started = 0;
  std::vector<std::string> made;
  // Makes a reader in two stages: the outer function looks at the reply, perhaps on another
  // thread, and the function it returns must run on the main thread, where made can be changed
  // without a lock.
  const auto reader = [&](std::string name) {
    return [&, name](const HttpReply& reply) -> std::function<void()> {
      // Only the first reader waits, and for ten seconds at most, so a failing test still ends.
      if (started++ == 0) firstMayFinish.wait_for(std::chrono::seconds(10));
      const bool beside = std::this_thread::get_id() != mainThread;
      // The size and the thread check are copied in, as this runs after the reader has returned.
      return [&, name, size = reply.body.size(), beside] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        made.push_back(format("%s %zu %s", name.c_str(), size, beside ? "beside" : "at once"));
      };
    };
  };
  const auto stepUntilStarted = [&](int count) {
    // Bounded, so a reader that never starts fails the test instead of hanging it.
    for (int step = 0; step < 1000 && started < count; ++step) {
      httpClient().waitForTraffic();
      steps(1);
    }
  };
  httpClient().read({url("/long")}, reader("first"));
  stepUntilStarted(1);
  httpClient().read({url("/big")}, reader("second"));
  stepUntilStarted(2);
  steps(3);
  // The first reader is still held, so whatever the second has made must wait its turn behind it.
  EXPECT_THAT(made, testing::IsEmpty());
  EXPECT_EQ(httpClient().pendingCount(), 2);
  finishFirst.set_value();
  settle();
  // As long as "second", but with no earlier reply still being read, so it is read on the main
  // thread.
  httpClient().read({url("/big")}, reader("third"));
  settle();
  EXPECT_THAT(made, testing::ElementsAre("first 100000 beside", "second 2000 beside", "third 2000 at once"));
}

TEST_F(HttpClientTest, RefusesAServerThatVouchesForItself) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from a minute ago for an hour ahead, so the dates give no cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  // Points into the certificate, which keeps ownership, so it is not freed here.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same, which makes the certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  ASSERT_TRUE(impostor.is_valid());
  const Serving serving(impostor);

  EXPECT_EQ(fetch({"https://" + serving.address()}).status, 0);
  // Status 0 has many causes; the log line shows that the certificate was this one.
  EXPECT_THAT(log, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace mv
