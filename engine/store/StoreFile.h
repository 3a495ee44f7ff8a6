// The store's SQLite file. It is read once, when opened, and from then on only written.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace mv {

class StoreFile {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  // Fills `values` from the file. None, with the reason logged, when no file can be kept at `path`.
  static std::unique_ptr<StoreFile> open(const std::string& path, Values& values);

  // A write that fails is logged.
  void put(std::string_view key, std::string_view value);
  void remove(std::string_view key);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  int load(const std::string& path, Values& values);
  int checkSoundness();
  int readAll(Values& values);
  void write(const char* sql, std::initializer_list<std::string_view> arguments);

  std::unique_ptr<sqlite3, Close> database_;
};

}  // namespace mv
