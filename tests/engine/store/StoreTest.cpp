#include "engine/store/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    EXPECT_TRUE(mkdtemp(folder_.data()));
    path = folder_ + "/store.db";
    setLogSink([this](std::string_view line) { log += line; });
  }
  ~StoreTest() override {
    destroySingletons();
    setLogSink({});
    fs::remove_all(folder_);
  }

  bool reopen() {
    destroySingletons();
    return store().open(path);
  }

  std::string path;
  std::string log;

 private:
  std::string folder_ = testing::TempDir() + "store-XXXXXX";
};

TEST_F(StoreTest, KeepsEveryKindOfValueAcrossRuns) {
  const std::string awkward("it's; 云石\0--", 15);
  ASSERT_TRUE(reopen());
  store().setText(awkward, awkward);
  store().setText("empty", "");
  store().setInteger("number", -2'147'483'647);
  store().setBoolean("switch", false);
  store().setText("gone", "soon");
  store().remove("gone");

  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().text(awkward), awkward);
  EXPECT_EQ(store().text("empty", "fallback"), "");
  EXPECT_EQ(store().integer("number"), -2'147'483'647);
  EXPECT_FALSE(store().boolean("switch", true));
  EXPECT_EQ(store().find("gone"), std::nullopt);
  EXPECT_EQ(store().integer("switch", 7), 7);
  EXPECT_TRUE(store().boolean("number", true));
  EXPECT_EQ(log, "");
}

std::string recordNumber(int number) { return std::string(6000, static_cast<char>('a' + number % 26)); }

[[noreturn]] void writeForever(const std::string& path, int acknowledgements) {
  store().open(path);
  for (int number = store().integer("count") + 1;; ++number) {
    store().setText("record " + std::to_string(number), recordNumber(number));
    store().setInteger("count", number);
    if (write(acknowledgements, &number, sizeof number) < 0) _exit(1);
  }
}

// The last write that the killed process knew to be done.
int killWriterAfter(const std::string& path, int writes) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t writer = fork();
  if (writer == 0) writeForever(path, ends[1]);
  close(ends[1]);
  int acknowledged = 0;
  while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
    if (--writes == 0) kill(writer, SIGKILL);
  }
  close(ends[0]);
  waitpid(writer, nullptr, 0);
  EXPECT_LE(writes, 0);
  return acknowledged;
}

TEST_F(StoreTest, HasEveryAcknowledgedWriteAfterBeingKilled) {
  for (const int writes : {1, 7, 40, 300}) {  // the last is long enough to pass a checkpoint
    destroySingletons();
    const int acknowledged = killWriterAfter(path, writes);
    ASSERT_TRUE(reopen());
    EXPECT_GE(store().integer("count"), acknowledged);
    for (int number = 1; number <= acknowledged; ++number) {
      ASSERT_TRUE(store().text("record " + std::to_string(number)) == recordNumber(number)) << number;
    }
  }
  EXPECT_EQ(log, "");
}

TEST_F(StoreTest, SetsADamagedFileAsideAsItWas) {
  constexpr int kHeader = 0;
  constexpr int kSecondPage = 4096;
  int number = 0;
  std::vector<std::optional<std::string>> damaged;
  for (const int offset : {kHeader, kSecondPage}) {
    ASSERT_TRUE(reopen());
    store().setInteger("best", 12);
    destroySingletons();
    std::fstream(path, std::ios::in | std::ios::out).seekp(offset) << std::string(200, 'x');
    damaged.push_back(files().read(path));

    ASSERT_TRUE(reopen());
    EXPECT_EQ(store().find("best"), std::nullopt);
    store().setInteger("best", 3);
    ASSERT_TRUE(reopen());
    EXPECT_EQ(store().integer("best"), 3);
  }
  for (const auto& bytes : damaged)
    EXPECT_TRUE(files().read(path + ".damaged-" + std::to_string(++number)) == bytes);
  EXPECT_THAT(log, HasSubstr("damaged"));
}

TEST_F(StoreTest, GoesOnInMemoryWhereNoFileCanBeKept) {
  EXPECT_FALSE(store().open(path + "/no/such/folder"));
  EXPECT_THAT(log, HasSubstr("cannot open the store"));
  store().setInteger("best", 5);
  EXPECT_EQ(store().integer("best"), 5);
}

TEST_F(StoreTest, LogsAWriteThatFailsAndKeepsWhatWasThere) {
  ASSERT_TRUE(reopen());
  store().setText("record", "old");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{1, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  store().setText("record", "new");
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(log, HasSubstr("cannot save record"));
  EXPECT_EQ(store().text("record"), "new");
  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().text("record"), "old");
}

}  // namespace
}  // namespace mv
