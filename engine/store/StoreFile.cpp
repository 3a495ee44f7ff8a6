#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/store/Checkpointer.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// Opening may wait a little for another program that has the file. A step never does: a write that finds
// the file held is kept for later.
constexpr int kBusyMillis = 250;

// In WAL mode NORMAL loses nothing when the process dies, and does not wait for the disk on each write.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;";

// Keys are written as BLOBs. Another tool may have stored one as text, or as a number: such a key becomes
// a BLOB too, unless a BLOB of the same bytes is there already, which is this program's own and stays.
constexpr const char* kHasForeignKeys = "SELECT 1 FROM entries WHERE typeof(key) != 'blob' LIMIT 1";
constexpr const char* kFoldKeyTypes =
    "BEGIN IMMEDIATE;"
    "INSERT OR IGNORE INTO entries SELECT CAST(key AS BLOB), value FROM entries WHERE typeof(key) != 'blob';"
    "DELETE FROM entries WHERE typeof(key) != 'blob';"
    "COMMIT;";

constexpr const char* kReadAll = "SELECT CAST(key AS BLOB), value, typeof(key) = 'blob' FROM entries";
constexpr const char* kRemove = "DELETE FROM entries WHERE key IN (?1, CAST(?1 AS TEXT))";
constexpr const char* kInsert = "INSERT INTO entries VALUES (?1, ?2)";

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
  // Steps a statement that gives no rows, and makes it ready to run again with other values.
  int run() {
    const int status = step();
    sqlite3_reset(statement_.get());
    return status == SQLITE_DONE ? SQLITE_OK : status;
  }
  std::string column(int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), index));
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), index)};
  }
  bool flag(int index) { return sqlite3_column_int(statement_.get(), index) != 0; }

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

std::string asAddress(const std::string& path, const char* query) {
  std::string address = "file:";
  for (const char c : fs::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      address += format("%%%02X", static_cast<unsigned char>(c));
    } else {
      address += c;
    }
  }
  return address + query;
}

}  // namespace

void StoreFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

StoreFile::StoreFile() = default;
StoreFile::~StoreFile() = default;

std::unique_ptr<StoreFile> StoreFile::open(const std::string& path, Values& values, std::string& whyNot) {
  auto file = std::make_unique<StoreFile>();
  file->path_ = path;
  int status = file->load(path, values);
  if (meansDamage(status) && moveAside(path)) status = file->load(path, values);
  if (status == SQLITE_OK) return file;

  whyNot = format("cannot write the store %s: %s", path.c_str(), sqlite3_errstr(status));
  if (!file->readOnly(path, values)) whyNot += ", nor read it";
  return nullptr;
}

int StoreFile::load(const std::string& path, Values& values) {
  checkpointer_.reset();
  values.clear();
  sqlite3* database = nullptr;
  int status = sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  if (status == SQLITE_OK) status = sqlite3_busy_timeout(database, kBusyMillis);
  if (status == SQLITE_OK) status = checkSoundness();
  // SQLite opens a file that it may not write for reading alone.
  if (status == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1) status = SQLITE_READONLY;
  if (status == SQLITE_OK) status = execute(kSetUp);
  if (status == SQLITE_OK) status = foldKeyTypes();
  if (status == SQLITE_OK) status = readAll(values);
  if (status == SQLITE_OK) {
    checkpointer_ = std::make_unique<Checkpointer>(database, path);
    return sqlite3_busy_timeout(database, 0);
  }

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

int StoreFile::foldKeyTypes() {
  Statement foreign(database_.get(), kHasForeignKeys);
  const int status = foreign.step();
  if (status == SQLITE_DONE) return SQLITE_OK;
  if (status != SQLITE_ROW) return status;
  return execute(kFoldKeyTypes);
}

int StoreFile::readAll(Values& values) {
  Statement all(database_.get(), kReadAll);
  int status = all.step();
  for (; status == SQLITE_ROW; status = all.step()) {
    // A key of this program's own type wins over one that another tool stored.
    if (all.flag(2)) {
      values.insert_or_assign(all.column(0), all.column(1));
    } else {
      values.try_emplace(all.column(0), all.column(1));
    }
  }
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

// A file in WAL mode can be read without writing beside it only when its log is there to be read, or when
// there is no log at all and the file is all there is.
bool StoreFile::readOnly(const std::string& path, Values& values) {
  std::error_code error;
  const bool logged = fs::file_size(path + "-wal", error) > 0 && !error;
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    if (logged && query == std::string_view("?immutable=1")) break;
    sqlite3* database = nullptr;
    int status = sqlite3_open_v2(asAddress(path, query).c_str(), &database,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database_.reset(database);
    if (status == SQLITE_OK) status = readAll(values);
    database_.reset();
    if (status == SQLITE_OK) return true;
    values.clear();
  }
  return false;
}

int StoreFile::execute(const char* sql) {
  return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

std::optional<std::string> StoreFile::save(const Values& values, const Keys& keys,
                                           std::chrono::milliseconds patience) {
  sqlite3_busy_timeout(database_.get(), static_cast<int>(patience.count()));
  int status = execute("BEGIN IMMEDIATE");
  std::string_view failed = keys.empty() ? std::string_view() : *keys.begin();
  if (status == SQLITE_OK) {
    Statement remove(database_.get(), kRemove);
    Statement insert(database_.get(), kInsert);
    for (const std::string& key : keys) {
      failed = key;
      remove.bind(1, key);
      status = remove.run();
      const auto value = values.find(key);
      if (status == SQLITE_OK && value != values.end()) {
        insert.bind(1, key);
        insert.bind(2, value->second);
        status = insert.run();
      }
      if (status != SQLITE_OK) break;
    }
  }
  if (status == SQLITE_OK) status = execute("COMMIT");
  held_ = (status & 0xff) == SQLITE_BUSY;
  if (status == SQLITE_OK) return std::nullopt;

  if (!sqlite3_get_autocommit(database_.get())) execute("ROLLBACK");
  if (held_) return format("cannot write the store %s now: another program holds it", path_.c_str());
  return "cannot save " + std::string(failed) + ": " + sqlite3_errstr(status);
}

}  // namespace mv
