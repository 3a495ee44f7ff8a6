// Settings and saved games by key. Once opened, every write survives the process being killed; until
// then the store lives in memory alone.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace mv {

class StoreFile;

class Store : public Singleton<Store> {
 public:
  Store();
  ~Store();

  // Replaces the contents with those of the file. A damaged file is moved aside and a new one begun.
  // False when no file can be kept there; the store then goes on in memory.
  bool open(const std::string& path);

  // Every value is text underneath: integers in decimal, booleans as "true" or "false".
  std::optional<std::string> find(std::string_view key) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  int integer(std::string_view key, int fallback = 0) const;
  bool boolean(std::string_view key, bool fallback = false) const;

  void setText(std::string_view key, std::string_view value);
  void setInteger(std::string_view key, int value);
  void setBoolean(std::string_view key, bool value);
  void remove(std::string_view key);

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::unique_ptr<StoreFile> file_;
};

inline Store& store() { return *Store::getInstance(); }

}  // namespace mv
