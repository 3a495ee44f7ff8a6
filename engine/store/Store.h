// Settings and saved games by key. Once opened, every write survives the process being killed; until
// then the store lives in memory alone.
//
// Writes made while a `Store::Batch` lives land in the file together when the outermost one ends, or not
// at all: a change that spans several keys is never found half made. Each step of the stage is one batch.
//
// No write waits for another program that holds the file. What could not be written is kept, tried again
// as each batch ends, and lands all together once the file is free; a clean end waits a moment for it. A
// process killed while the file is held loses what was kept, but never part of a batch.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"

namespace mv {

class StoreFile;

class Store : public Singleton<Store> {
 public:
  Store();
  ~Store();

  // Replaces the contents with those of the file. A damaged file is moved aside and a new one begun. A file
  // that cannot be written is read as it is. False, and said once, when nothing will be kept: the store
  // then goes on in memory.
  bool open(const std::string& path);

  // Every value is text underneath: integers in decimal, booleans as "true" or "false".
  std::optional<std::string> find(std::string_view key) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  int integer(std::string_view key, int fallback = 0) const;
  bool boolean(std::string_view key, bool fallback = false) const;
  // In byte order.
  std::vector<std::string> keysStartingWith(std::string_view prefix) const;
  // How many keys have been written to the file, or removed from it, since it was opened.
  std::int64_t writes() const { return writes_; }
  // For tests that end the process between two saves: runs after each save that reached the file.
  void setSaveObserver(std::function<void()> observer) { saveObserver_ = std::move(observer); }

  // A write that changes nothing costs nothing.
  void setText(std::string_view key, std::string_view value);
  void setInteger(std::string_view key, int value);
  void setBoolean(std::string_view key, bool value);
  void remove(std::string_view key);

  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

 private:
  void changed(std::string_view key);
  void save();

  std::map<std::string, std::string, std::less<>> values_;
  // Keys whose value in the file is not yet the one here: a failed write is tried again with the next.
  std::set<std::string, std::less<>> unsaved_;
  int batches_ = 0;
  std::int64_t writes_ = 0;
  bool failing_ = false;  // a failure is logged once, until a save succeeds again
  std::function<void()> saveObserver_;
  std::unique_ptr<StoreFile> file_;
};

inline Store& store() { return *Store::getInstance(); }

}  // namespace mv
