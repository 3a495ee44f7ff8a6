// The store's SQLite file. It is read once, when opened, and from then on only written.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;

namespace mv {

class Checkpointer;

class StoreFile {
 public:
  StoreFile();
  ~StoreFile();

  using Values = std::map<std::string, std::string, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // Fills `values` from the file. None when nothing can be kept at `path`: `values` then holds whatever
  // could be read there, and `whyNot` says why.
  static std::unique_ptr<StoreFile> open(const std::string& path, Values& values, std::string& whyNot);

  // Gives each key its value in `values`, or removes it where `values` has none, in one transaction.
  // The reason, when nothing was written. Where another program holds the file, it waits for it no longer
  // than `patience`.
  std::optional<std::string> save(const Values& values, const Keys& keys,
                                  std::chrono::milliseconds patience = {});
  // Whether the last save found the file held by another program.
  bool wasHeld() const { return held_; }

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  int load(const std::string& path, Values& values);
  int checkSoundness();
  int foldKeyTypes();
  int readAll(Values& values);
  bool readOnly(const std::string& path, Values& values);
  int execute(const char* sql);

  std::string path_;
  bool held_ = false;
  std::unique_ptr<sqlite3, Close> database_;
  std::unique_ptr<Checkpointer> checkpointer_;  // ends before the connection does
};

}  // namespace mv
