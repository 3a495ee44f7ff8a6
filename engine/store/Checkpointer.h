// Folds the store's log into its file on a thread of its own, so that no step waits for the disk. SQLite
// would otherwise do it in the middle of a write, once the log has grown long enough.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace mv {

class Checkpointer {
 public:
  // Takes the folding over from the connection, whose last close still folds what is left.
  Checkpointer(sqlite3* database, std::string path);
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  static int onCommit(void* self, sqlite3* database, const char* name, int pages);
  void fold();

  std::string path_;
  std::atomic<bool> due_ = false;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;  // begun when the log first needs folding
};

}  // namespace mv
