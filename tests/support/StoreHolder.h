// Another program that takes the store's file for itself, as the sqlite3 command does with BEGIN EXCLUSIVE,
// and lets go of it when told. It is a process of its own, forked when made, so make it before the program
// runs: a process with the program's threads is not forked.
//
//   StoreHolder holder(options.dataFolder + "/store.db");
//   launch();
//   holder.take();
//   ...                          // play, with every write held back
//   holder.letGo();
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace mv {

class StoreHolder {
 public:
  explicit StoreHolder(std::string path);
  ~StoreHolder();
  StoreHolder(const StoreHolder&) = delete;
  StoreHolder& operator=(const StoreHolder&) = delete;

  // Once it has the file. False if the file could not be taken.
  [[nodiscard]] bool take();
  // Once it has let go.
  void letGo();
  // At once; it lets go that much later.
  void letGoAfter(std::chrono::milliseconds delay);

 private:
  bool tell(char command, int millis = 0);

  std::string path_;
  pid_t child_ = -1;
  int commands_ = -1;
  int replies_ = -1;
};

// A value as the file holds it, read by a connection of its own; none where the key is not there.
std::optional<std::string> valueInFile(const std::string& path, const std::string& key);

}  // namespace mv
