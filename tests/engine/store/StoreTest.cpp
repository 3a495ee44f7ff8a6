/*
 * Checks the store by what its SQLite file holds after clean ends, kills, damage, failed writes
 * and locks. The fixture gives a test its own folder and gathers the log; reopen() ends the store
 * and opens the same file again, so values read after it come from the disk and not from memory.
 * rowsOf looks in over a connection of its own and so sees only what is committed. Kills are
 * played by forked children that leave by SIGKILL or _exit, so the store's destructors do not run
 * in them.
 */
#include "engine/store/Store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/NoPrivilege.h"
#include "tests/support/ProcessEnd.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// What another program sees in the file, or does to it.
std::vector<std::string> rowsOf(const char* path, const char* sql) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(path, &database), SQLITE_OK);
  std::vector<std::string> found;
  const auto collect = [](void* into, int, char** values, char**) {
    // Only the first column is kept. SQL NULL arrives as a null pointer and becomes an empty
    // string.
    static_cast<std::vector<std::string>*>(into)->emplace_back(values[0] ? values[0] : "");
    // Anything but 0 would make SQLite stop the query.
    return 0;
  };
  // sqlite3_exec runs all statements of the string, so callers may pass several, or ones that
  // return no rows.
  EXPECT_EQ(sqlite3_exec(database, sql, collect, &found, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
  return found;
}
std::vector<std::string> rowsOf(const std::string& path, const char* sql) {
  return rowsOf(path.c_str(), sql);
}

class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    // mkdtemp writes the final name over the X's in place, so path can only be built after it.
    EXPECT_TRUE(mkdtemp(folder_.data()));
    path = folder_ + "/store.db";
    setLogSink([this](std::string_view line) { log += line; });
  }
  // The store ends first, while the folder and the log it may still write to exist. The sink goes
  // next because it holds a pointer to this object.
  ~StoreTest() override {
    destroySingletons();
    setLogSink({});
    fs::remove_all(folder_);
  }

  bool reopen() {
    destroySingletons();
    return store().open(path);
  }

  // quote() shows the type of a key: a blob prints as X'37', the text as '7' and the integer as 7.
  std::vector<std::string> rows(const char* sql = "SELECT quote(key) || '=' || value FROM entries") const {
    return rowsOf(path, sql);
  }

  // Another program that takes the file for itself, as the sqlite3 command does, until `letGo`.
  sqlite3* holdFile() const {
    // With a write-ahead log, BEGIN EXCLUSIVE keeps out other writers but not readers, so rows()
    // still works while the file is held. The caller owns the connection and must hand it to
    // letGo.
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    return other;
  }
  static void letGo(sqlite3* other) {
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
  }
  // Counts occurrences, not lines, so two in one message count twice.
  int timesLogged(std::string_view part) const {
    int times = 0;
    for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++times;
    return times;
  }

  std::string path;
  std::string log;

 private:
  std::string folder_ = testing::TempDir() + "store-XXXXXX";
};

TEST_F(StoreTest, KeepsEveryKindOfValueAcrossRuns) {
  // Fifteen bytes, counted out because the text holds a zero: 6 of ASCII, two characters of 3
  // bytes, the zero and 2 dashes. Quote, semicolon and dashes would upset SQL put together from
  // strings.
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
  // An empty text is a value, so the fallback is not used.
  EXPECT_EQ(store().text("empty", "fallback"), "");
  EXPECT_EQ(store().integer("number"), -2'147'483'647);
  EXPECT_FALSE(store().boolean("switch", true));
  EXPECT_EQ(store().find("gone"), std::nullopt);
  // A value of another kind counts as absent, and the fallback is returned.
  EXPECT_EQ(store().integer("switch", 7), 7);
  EXPECT_TRUE(store().boolean("number", true));
  EXPECT_EQ(log, "");
}

// Larger than a page of 4096 bytes, so one record cannot fit in a single page. The letter depends
// on the number, record 1 being all b, which tells neighbouring records apart.
std::string recordNumber(int number) { return std::string(6000, static_cast<char>('a' + number % 26)); }

// Tells the pipe of each write once it is in the file, until killed. A write that fails, which the store
// says, ends it with status 1.
[[noreturn]] void writeForever(const std::string& path, int acknowledgements) {
  bool failed = false;
  // Replaces the sink inherited from the fixture, whose log the parent could not see from this
  // process.
  setLogSink([&failed](std::string_view) { failed = true; });
  if (!store().open(path)) _exit(1);
  // Goes on from the count of the run before, as the rounds share one file.
  for (int number = store().integer("count") + 1;; ++number) {
    // The record goes before the count, so a kill between the two leaves a record too many and not
    // a count without its record.
    store().setText("record " + std::to_string(number), recordNumber(number));
    store().setInteger("count", number);
    // Sent only after both writes. So few bytes enter a pipe in one piece, so the parent does not
    // read half a number.
    if (failed || write(acknowledgements, &number, sizeof number) != sizeof number) _exit(1);
  }
}

// The last write that the killed process knew to be done.
int killWriterAfter(const std::string& path, int writes) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t writer = fork();
  if (writer == 0) writeForever(path, ends[1]);
  // While the parent kept this end open, read() would wait forever after the writer's death
  // instead of returning 0.
  close(ends[1]);
  int acknowledged = 0;
  // Reading goes on after the kill, because numbers sent before it may still be in the pipe, and
  // the last of them is the one that counts.
  while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
    if (--writes == 0) kill(writer, SIGKILL);
  }
  close(ends[0]);
  EXPECT_TRUE(isKilledBy(writer, SIGKILL));
  // Above 0 the writer would have ended by itself before the kill was due.
  EXPECT_LE(writes, 0);
  return acknowledged;
}

TEST_F(StoreTest, HasEveryAcknowledgedWriteAfterBeingKilled) {
  for (const int writes : {1, 7, 40, 300}) {  // the last is long enough to pass a checkpoint
    // The child must open the file itself: an SQLite connection may not be carried across a fork.
    destroySingletons();
    const int acknowledged = killWriterAfter(path, writes);
    ASSERT_TRUE(reopen());
    // It may be greater, as the kill can fall after a write and before its acknowledgement.
    EXPECT_GE(store().integer("count"), acknowledged);
    for (int number = 1; number <= acknowledged; ++number) {
      // Compared inside ASSERT_TRUE so that a failure does not print 6000 letters twice.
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
    // Opened for reading and writing, since writing alone would empty the file. Only 200 bytes
    // from the offset on are changed.
    std::fstream(path, std::ios::in | std::ios::out).seekp(offset) << std::string(200, 'x');
    damaged.push_back(files().read(path));

    ASSERT_TRUE(reopen());
    EXPECT_EQ(store().find("best"), std::nullopt);
    store().setInteger("best", 3);
    ASSERT_TRUE(reopen());
    EXPECT_EQ(store().integer("best"), 3);
  }
  // The names count up in the order of the damage, so the second file set aside must not replace
  // the first.
  for (const auto& bytes : damaged)
    EXPECT_TRUE(files().read(path + ".damaged-" + std::to_string(++number)) == bytes);
  EXPECT_THAT(log, HasSubstr("damaged"));
}

TEST_F(StoreTest, GoesOnInMemoryWhereNoFileCanBeKept) {
  EXPECT_FALSE(store().open(path + "/no/such/folder"));
  EXPECT_THAT(log, HasSubstr("Progress cannot be saved"));
  // open() returned false, yet the store goes on taking and returning values.
  store().setInteger("best", 5);
  EXPECT_EQ(store().integer("best"), 5);
}

TEST_F(StoreTest, ReadsWhatWasSavedWhereNothingCanBeWritten) {
  const fs::path folder = fs::path(path).parent_path();
  const struct {
    const char* what;
    bool folderLocked, fileLocked, killed;
  } cases[] = {
      {"a folder that may not be written", true, false, false},
      {"the same, with the log of a killed run beside the file", true, false, true},
      {"a file that may not be written", false, true, false},
      {"both", true, true, true},
  };
  for (const auto& locked : cases) {
    SCOPED_TRACE(locked.what);
    destroySingletons();
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(reopen());
    store().setInteger("best", 12);
    if (locked.killed) {
      const pid_t writer = fork();
      if (writer == 0) {
        // The child has its own copy of the log after the fork, so its exit status tells the
        // parent whether the write was complained of.
        log.clear();
        store().setText("late", "in the log");
        _exit(log.empty() ? 0 : 1);  // as a kill would, leaving the log unfolded
      }
      ASSERT_TRUE(exitsWithSuccess(writer));
    }
    destroySingletons();
    if (!locked.killed) {
      // A clean end folds the write-ahead log into the file and removes it.
      EXPECT_FALSE(fs::exists(path + "-wal"));
    }

    for (const auto& entry : fs::directory_iterator(folder)) {
      if (locked.fileLocked) fs::permissions(entry, fs::perms::owner_read);
    }
    // Without the right to write, files in the folder can be opened, but none can be created
    // beside them.
    if (locked.folderLocked) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    log.clear();
    {
      // Permission bits alone would not stop root.
      const NoPrivilege asAnyUser;
      EXPECT_FALSE(store().open(path));
      EXPECT_EQ(store().integer("best"), 12);
      if (locked.killed) {
        EXPECT_EQ(store().text("late"), "in the log");
      }
      store().setInteger("best", 13);
      store().setText("new", "x");
      EXPECT_EQ(store().integer("best"), 13);
      // Ended inside the block, so that a last attempt to save meets the locked file too.
      destroySingletons();
    }
    // An empty log gives 0, and a line break in it makes at least 2, so 1 stands for a single
    // message.
    EXPECT_EQ(std::ranges::count(log, '\n') + !log.empty(), 1) << log;
    EXPECT_THAT(log, HasSubstr("Progress cannot be saved"));

    fs::permissions(folder, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms::owner_all);
    ASSERT_TRUE(reopen());
    // Still 12: the 13 was held in memory only and went with the run that could not save.
    EXPECT_EQ(store().integer("best"), 12);
    EXPECT_EQ(store().find("new"), std::nullopt);
  }
}

TEST_F(StoreTest, AKeyIsOneRowWhateverTypeAnotherToolGaveIt) {
  ASSERT_TRUE(reopen());
  store().setText("MyData", "first");
  destroySingletons();
  // The store writes its keys as blobs. SQLite never takes a text and a blob for equal, even with
  // the same bytes, so one name could end up with two rows.
  rows("DELETE FROM entries; INSERT INTO entries VALUES ('MyData', 'from a tool'), (7, 'seven')");

  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().text("MyData"), "from a tool");
  EXPECT_EQ(store().text("7"), "seven");
  store().setText("MyData", "saved");
  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().text("MyData"), "saved");

  // Written by the tool while the program runs, and then by the program.
  rows("INSERT INTO entries VALUES ('MyData', 'meanwhile')");
  store().setText("MyData", "saved again");
  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().text("MyData"), "saved again");

  // Both forms in the file when it is opened: this program's own is the one it wrote last.
  destroySingletons();
  rows("INSERT INTO entries VALUES ('MyData', 'stale')");
  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().text("MyData"), "saved again");
  // 4D 79 44 61 74 61 are the bytes of MyData and 37 is the digit 7. The stale text row is gone,
  // and the integer key has become a blob as well.
  EXPECT_THAT(rows(), testing::UnorderedElementsAre("X'4D7944617461'=saved again", "X'37'=seven"));
  EXPECT_EQ(log, "");
}

// The values, in the order of their keys, that another program finds in the file each time a trigger calls
// glimpse() in the middle of one of the store's own statements. Once registered, every connection that the
// process opens has the function.
std::vector<std::string> glimpses;

int addGlimpse(sqlite3* database, char**, const sqlite3_api_routines*) {
  const auto glimpse = [](sqlite3_context* context, int, sqlite3_value**) {
    // The path comes from the connection that runs the trigger, and rowsOf then opens a second
    // one, which cannot see the unfinished transaction.
    const char* file = sqlite3_db_filename(sqlite3_context_db_handle(context), "main");
    // The inner query fixes the order before the values are joined. An aggregate returns one row
    // even for an empty table, so at(0) exists.
    glimpses.push_back(
        rowsOf(file, "SELECT group_concat(value, ' ') FROM (SELECT value FROM entries ORDER BY key)").at(0));
  };
  return sqlite3_create_function(database, "glimpse", 0, SQLITE_UTF8, nullptr, glimpse, nullptr, nullptr);
}

TEST_F(StoreTest, WritesOfABatchLandTogetherOrNotAtAll) {
  const auto addition = reinterpret_cast<void (*)()>(addGlimpse);
  // Holds for the whole process, so it is cancelled at the end of the test.
  sqlite3_auto_extension(addition);
  glimpses.clear();
  ASSERT_TRUE(reopen());
  store().setText("gift", "ready");
  const pid_t rewarded = fork();
  if (rewarded == 0) {
    const Store::Batch reward;
    store().setInteger("watermelons", 50);
    store().setText("gift", "taken");
    // _exit runs no destructors, so the batch is never closed and nothing of it may reach the
    // file.
    _exit(log.empty() ? 0 : 1);  // killed before the batch ends
  }
  ASSERT_TRUE(exitsWithSuccess(rewarded));
  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().find("watermelons"), std::nullopt);
  EXPECT_EQ(store().text("gift"), "ready");

  // A second connection, looking in as each row is written, finds the file as it was before the batch.
  rows("CREATE TRIGGER peek AFTER INSERT ON entries BEGIN SELECT glimpse(); END");
  {
    const Store::Batch outer;
    {
      // The end of the inner batch must not commit, or the check before the outer one ends would
      // find 50 in the file.
      const Store::Batch inner;
      store().setInteger("watermelons", 50);
    }
    store().setText("gift", "taken");
    store().remove("gift");
    store().setText("gift", "taken");
    EXPECT_THAT(rows("SELECT value FROM entries"), testing::ElementsAre("ready"));
  }
  // Two glimpses for two rows: setting, removing and setting the gift again led to one insert. The
  // second still saw the old state although the first row was already written.
  EXPECT_THAT(glimpses, testing::ElementsAre("ready", "ready"));
  EXPECT_THAT(rows("SELECT value FROM entries"), testing::UnorderedElementsAre("50", "taken"));
  EXPECT_EQ(log, "");

  // A batch whose last write fails leaves none of its writes.
  rows("DROP TRIGGER peek");
  rows(
      "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.value = CAST('refused' AS BLOB)"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  {
    const Store::Batch reward;
    store().setText("gift", "given");
    store().setInteger("watermelons", 0);
    // Refused after the other two, so their rows have to be taken back for the file to stay as it
    // was.
    store().setText("written last", "refused");
  }
  EXPECT_THAT(log, testing::StartsWith("cannot save written last"));
  EXPECT_THAT(rows("SELECT value FROM entries"), testing::UnorderedElementsAre("50", "taken"));
  // The trigger is still in the file, so another try at the end of the run would be refused too.
  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().integer("watermelons"), 50);
  EXPECT_EQ(store().text("gift"), "taken");
  EXPECT_EQ(store().find("written last"), std::nullopt);
  sqlite3_cancel_auto_extension(addition);
}

// As if the disk were full: no file may grow.
void withoutRoom(const std::function<void()>& writes) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, which a process may raise again without privilege.
  const rlimit fullDisk{1, usual.rlim_max};
  // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
  // just fails with an error. It has to be set before the limit and put back after it.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  writes();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
}

TEST_F(StoreTest, LogsAWriteThatFailsAndKeepsWhatWasThere) {
  ASSERT_TRUE(reopen());
  store().setText("record", "old");
  withoutRoom([] {
    store().setText("record", "new");
    store().setText("other", "new");
  });

  EXPECT_THAT(log, testing::StartsWith("cannot save record"));
  EXPECT_THAT(log, testing::Not(HasSubstr("other")));  // said once
  // Memory already has the new value while the file, read next, has the old one.
  EXPECT_EQ(store().text("record"), "new");
  EXPECT_THAT(rows("SELECT value FROM entries"), testing::ElementsAre("old"));
  ASSERT_TRUE(reopen());  // a clean end, with room again, tries once more
  EXPECT_EQ(store().text("record"), "new");
  EXPECT_EQ(store().text("other"), "new");
}

TEST_F(StoreTest, AWriteThatFailedLandsWithTheNextOne) {
  ASSERT_TRUE(reopen());
  store().setText("record", "old");
  withoutRoom([] { store().setText("record", "new"); });
  store().setText("record", "new");  // the same again, which would cost nothing had it been saved
  ASSERT_TRUE(reopen());
  EXPECT_EQ(store().text("record"), "new");
}

// As a step would write them.
void takeTheGift(int watermelons) {
  // Lives until the function returns, so both writes are tried together at that point.
  const Store::Batch step;
  store().setInteger("watermelons", watermelons);
  store().setText("gift", "taken");
}

TEST_F(StoreTest, AWriteThatFindsTheFileHeldWaitsForNothingAndLandsOnceItIsFree) {
  ASSERT_TRUE(reopen());
  store().setText("gift", "ready");
  sqlite3* other = holdFile();
  for (const int watermelons : {50, 60}) {
    const auto began = std::chrono::steady_clock::now();
    takeTheGift(watermelons);
    // The lock is not let go of in this loop, so a store that waited for it would take longer than
    // this.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 50ms);
  }
  EXPECT_THAT(rows("SELECT value FROM entries"), testing::ElementsAre("ready"));
  EXPECT_EQ(store().integer("watermelons"), 60);

  // The batch that follows has no writes of its own; its end alone brings the kept ones into the
  // file.
  letGo(other);
  { const Store::Batch nextStep; }
  EXPECT_THAT(rows("SELECT value FROM entries"), UnorderedElementsAre("60", "taken"));
  // Both tries failed, but the trouble is reported once.
  EXPECT_EQ(timesLogged("cannot write the store"), 1) << log;
  EXPECT_THAT(log, HasSubstr("another program holds it. Progress is kept"));
}

TEST_F(StoreTest, ACleanEndWaitsAMomentForAFileThatIsHeldAndSaysWhatItLost) {
  const struct {
    const char* what;
    // Without a value the lock is let go of only after the store has ended.
    std::optional<std::chrono::milliseconds> letGoAfter;
    std::vector<std::string> rowsAfter;
  } cases[] = {
      {"let go of within a moment", 200ms, {"50", "taken"}},
      {"held past the end", std::nullopt, {"ready"}},
  };
  for (const auto& held : cases) {
    SCOPED_TRACE(held.what);
    ASSERT_TRUE(reopen());
    // The first case leaves its rows and log behind, so the second has to start from ready again.
    store().remove("watermelons");
    store().setText("gift", "ready");
    log.clear();
    sqlite3* other = holdFile();
    takeTheGift(50);
    std::thread later;
    if (held.letGoAfter) {
      // The connection is handed to this thread, and the test does not touch it again in this
      // case.
      later = std::thread([other, after = *held.letGoAfter] {
        std::this_thread::sleep_for(after);
        letGo(other);
      });
    }
    // The store finds the file held here. In the first case it comes free after 200 ms, in the
    // second not before this call returns.
    destroySingletons();
    if (later.joinable()) {
      // A thread still joinable when destroyed would end the program, and rows() below needs the
      // lock released.
      later.join();
    } else {
      letGo(other);
    }
    EXPECT_THAT(rows("SELECT value FROM entries"), testing::UnorderedElementsAreArray(held.rowsAfter));
    EXPECT_EQ(timesLogged("Progress is kept"), 1) << log;
    EXPECT_EQ(timesLogged("is lost"), held.letGoAfter ? 0 : 1) << log;
  }
}

}  // namespace
}  // namespace mv
