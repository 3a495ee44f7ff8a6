/*
 * Runs a second process that locks the database file on command, so that a test can see the
 * program meet a store held by another. Commands go down one pipe as small structs and answers
 * come back up another as single bools. Taking the file and letting go at once wait for their
 * answer; letting go after a delay does not. Closing the command pipe ends the child, whose exit
 * status then tells whether every release worked.
 */
#include "tests/support/StoreHolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "tests/support/ProcessEnd.h"

namespace mv {
namespace {

struct Command {
  char what;  // 't' takes the file, 'l' lets go, 'd' lets go after `millis` and does not answer
  int millis;
};

// Ends once the commands do, with status 0 if it let go of the file each time it was told to, and answered.
[[noreturn]] void holdOnCommand(const std::string& path, int commands, int replies) {
  sqlite3* database = nullptr;
  bool worked = true;
  Command command{};
  ssize_t got = 0;
  // A read of 0 bytes means that the test has closed its end, which is the normal way out.
  while ((got = read(commands, &command, sizeof command)) == sizeof command) {
    bool done = true;
    if (command.what == 't') {
      // It waits for a write of the program's own to end, as a person at the command would.
      done = sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
             sqlite3_busy_timeout(database, 5000) == 0 &&
             sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(command.millis));
      done = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
      sqlite3_close(database);
      database = nullptr;
      // A failed take is told in the answer alone; a failed release also spoils the exit status,
      // as a delayed one has no answer to tell it in.
      worked = worked && done;
      // An answer here would be left in the pipe and be read as that of the next command.
      if (command.what == 'd') continue;
    }
    if (write(replies, &done, sizeof done) != sizeof done) {
      worked = false;
      break;
    }
  }
  // _exit leaves without running the exit handlers and static destructors that the child copied
  // from the test program.
  _exit(worked && got == 0 ? 0 : 1);
}

}  // namespace

StoreHolder::StoreHolder(std::string path) : path_(std::move(path)) {
  int commands[2];
  int replies[2];
  EXPECT_EQ(pipe2(commands, O_CLOEXEC), 0);
  EXPECT_EQ(pipe2(replies, O_CLOEXEC), 0);
  // Flushed before the fork, so that the child does not start with a copy of unwritten output.
  std::fflush(stdout);
  std::fflush(stderr);
  child_ = fork();
  if (child_ == 0) {
    // Were the child to keep this writing end, its read would never come to the end of the
    // commands, and the destructor would wait for ever.
    close(commands[1]);
    close(replies[0]);
    holdOnCommand(path_, commands[0], replies[1]);
  }
  close(commands[0]);
  // With the child's end closed here, a child that dies makes the read of its answer return 0
  // instead of blocking.
  close(replies[1]);
  commands_ = commands[1];
  replies_ = replies[0];
}

StoreHolder::~StoreHolder() {
  // Must come before the wait below, as it is what makes the child leave its loop.
  close(commands_);
  close(replies_);
  EXPECT_TRUE(exitsWithSuccess(child_)) << "the holder of the store";
}

bool StoreHolder::tell(char command, int millis) {
  const Command sent{command, millis};
  if (write(commands_, &sent, sizeof sent) != sizeof sent) return false;
  if (command == 'd') return true;
  bool done = false;
  return read(replies_, &done, sizeof done) == sizeof done && done;
}

bool StoreHolder::take() { return tell('t'); }

void StoreHolder::letGo() { EXPECT_TRUE(tell('l')); }

// The child sleeps through the delay, so a take() sent meanwhile is answered after it has let go.
void StoreHolder::letGoAfter(std::chrono::milliseconds delay) { tell('d', static_cast<int>(delay.count())); }

std::optional<std::string> valueInFile(const std::string& path, const std::string& key) {
  sqlite3* database = nullptr;
  sqlite3_stmt* query = nullptr;
  std::optional<std::string> value;
  // The key is cast because SQLite never finds a text equal to a blob, even with the same bytes.
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(database, "SELECT value FROM entries WHERE key = CAST(?1 AS BLOB)", -1, &query,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(query) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, 0));
      // An empty value has a length of 0 and gives an empty string, which differs from the none of
      // a key that is not there.
      value.emplace(bytes, bytes + sqlite3_column_bytes(query, 0));
    }
  }
  // The query goes first, since a connection with an open statement refuses to close. Both calls
  // accept null, so a failed open or prepare ends here too.
  sqlite3_finalize(query);
  sqlite3_close(database);
  return value;
}

}  // namespace mv
