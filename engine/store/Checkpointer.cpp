#include "engine/store/Checkpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>

namespace mv {
namespace {

constexpr int kPagesBeforeFolding = 1000;  // as SQLite itself would
constexpr int kBusyMillis = 1000;
// A wake-up is only hinted, never waited for under the lock, so now and then one is missed.
constexpr std::chrono::seconds kLongestNap{1};

}  // namespace

Checkpointer::Checkpointer(sqlite3* database, std::string path) : path_(std::move(path)) {
  sqlite3_wal_autocheckpoint(database, 0);
  sqlite3_wal_hook(database, onCommit, this);
}

Checkpointer::~Checkpointer() {
  stopping_ = true;
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

// On the writing thread, in the middle of its commit: it only wakes the folding thread.
int Checkpointer::onCommit(void* self, sqlite3* /*database*/, const char* /*name*/, int pages) {
  auto& checkpointer = *static_cast<Checkpointer*>(self);
  if (pages < kPagesBeforeFolding) return SQLITE_OK;
  checkpointer.due_ = true;
  if (!checkpointer.thread_.joinable())
    checkpointer.thread_ = std::thread([&checkpointer] { checkpointer.fold(); });
  checkpointer.wake_.notify_one();
  return SQLITE_OK;
}

void Checkpointer::fold() {
  sqlite3* opened = nullptr;
  sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  sqlite3_busy_timeout(opened, kBusyMillis);
  while (!stopping_) {
    if (due_.exchange(false)) {
      // A passive fold takes no lock that a write would wait for. What it cannot do now, it does next time.
      sqlite3_wal_checkpoint_v2(opened, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, kLongestNap, [this] { return due_ || stopping_; });
  }
}

}  // namespace mv
