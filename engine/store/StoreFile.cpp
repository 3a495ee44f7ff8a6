#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMillis = 250;  // how long a second copy of the program may hold up a write

// In WAL mode NORMAL loses nothing when the process dies, and does not wait for the disk on each write.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;";

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    status_ = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    statement_.reset(statement);
  }

  void bind(int index, std::string_view bytes) {
    // A null pointer would bind NULL instead of an empty text.
    sqlite3_bind_blob64(statement_.get(), index, bytes.empty() ? "" : bytes.data(), bytes.size(), nullptr);
  }
  int step() { return status_ == SQLITE_OK ? sqlite3_step(statement_.get()) : status_; }
  std::string column(int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), index));
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), index)};
  }

 private:
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
  int status_ = SQLITE_OK;
};

// A plain error from our fixed statements means that the file's tables are not ours.
bool meansDamage(int status) {
  return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

bool moveAside(const std::string& path) {
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = format("%s.damaged-%d", path.c_str(), number);
  }
  fs::rename(path, aside, error);
  if (error) return false;
  for (const char* companion : {"-wal", "-shm"}) fs::rename(path + companion, aside + companion, error);
  logLine("the store was damaged and has been moved to " + aside);
  return true;
}

}  // namespace

void StoreFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

std::unique_ptr<StoreFile> StoreFile::open(const std::string& path, Values& values) {
  auto file = std::make_unique<StoreFile>();
  int status = file->load(path, values);
  if (meansDamage(status) && moveAside(path)) status = file->load(path, values);
  if (status == SQLITE_OK) return file;
  logLine(format("cannot open the store %s: %s", path.c_str(), sqlite3_errstr(status)));
  return nullptr;
}

int StoreFile::load(const std::string& path, Values& values) {
  values.clear();
  sqlite3* database = nullptr;
  int status = sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  if (status == SQLITE_OK) status = sqlite3_busy_timeout(database, kBusyMillis);
  if (status == SQLITE_OK) status = checkSoundness();
  if (status == SQLITE_OK) status = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
  if (status == SQLITE_OK) status = readAll(values);
  if (status == SQLITE_OK) return status;

  // Closing would otherwise fold the log into the file, which must stay as it was found.
  if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();
  values.clear();
  return status;
}

int StoreFile::checkSoundness() {
  Statement check(database_.get(), "PRAGMA quick_check");
  const int status = check.step();
  if (status != SQLITE_ROW) return status;
  return check.column(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int StoreFile::readAll(Values& values) {
  Statement all(database_.get(), "SELECT key, value FROM entries");
  int status = all.step();
  for (; status == SQLITE_ROW; status = all.step()) values.emplace(all.column(0), all.column(1));
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

void StoreFile::put(std::string_view key, std::string_view value) {
  write("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, value});
}

void StoreFile::remove(std::string_view key) { write("DELETE FROM entries WHERE key = ?", {key}); }

void StoreFile::write(const char* sql, std::initializer_list<std::string_view> arguments) {
  Statement statement(database_.get(), sql);
  int index = 0;
  for (const std::string_view argument : arguments) statement.bind(++index, argument);
  if (const int status = statement.step(); status != SQLITE_DONE) {
    logLine("cannot save " + std::string(*arguments.begin()) + ": " + sqlite3_errstr(status));
  }
}

}  // namespace mv
