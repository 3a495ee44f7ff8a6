/*
 * Answers reads from values_ in memory; the file is used only to open and to save. A write changes
 * values_, then changed() notes the key in unsaved_ and saves at once, or leaves that to the end
 * of the outermost open batch. save() empties unsaved_ only on success, so after a failure the
 * same keys go out again with the next save.
 */
#include "engine/store/Store.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "engine/base/Log.h"
#include "engine/store/StoreFile.h"

namespace mv {
namespace {

// How long a clean end waits for another program that holds the file.
constexpr std::chrono::milliseconds kPatienceAtTheEnd{1000};

}  // namespace

Store::Store() = default;

Store::~Store() {
  if (!file_ || unsaved_.empty()) return;
  if (const auto failure = file_->save(values_, unsaved_, kPatienceAtTheEnd)) {
    logLine(*failure + ". The progress kept since then is lost.");
  }
}

bool Store::open(const std::string& path) {
  // batches_ is not reset here: a store opened inside a batch still waits for that batch to end
  // before it saves.
  file_.reset();
  unsaved_.clear();
  failing_ = false;
  writes_ = 0;
  std::string whyNot;
  file_ = StoreFile::open(path, values_, whyNot);
  if (!file_) logLine(whyNot + ". Progress cannot be saved; play goes on without it.");
  return file_ != nullptr;
}

std::optional<std::string> Store::find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::string Store::text(std::string_view key, std::string_view fallback) const {
  return find(key).value_or(std::string(fallback));
}

int Store::integer(std::string_view key, int fallback) const {
  const std::string digits = text(key);
  int value = fallback;
  // from_chars leaves value untouched when the text is empty, is no number or overflows an int, so
  // the fallback stands. "12px" gives 12.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

bool Store::boolean(std::string_view key, bool fallback) const {
  const std::string word = text(key);
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return fallback;
}

std::vector<std::string> Store::keysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  // Keys that share a prefix lie next to each other in the sorted map, so the walk ends at the
  // first one without it.
  for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
       ++entry) {
    keys.push_back(entry->first);
  }
  return keys;
}

void Store::setText(std::string_view key, std::string_view value) {
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  if (!added) {
    // An equal value that is still unsaved goes on to changed(), so setting it again retries the
    // save.
    if (entry->second == value && !unsaved_.contains(key)) return;
    entry->second = value;
  }
  changed(key);
}

void Store::setInteger(std::string_view key, int value) { setText(key, std::to_string(value)); }

void Store::setBoolean(std::string_view key, bool value) { setText(key, value ? "true" : "false"); }

void Store::remove(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  values_.erase(entry);
  // The key is now in unsaved_ but not in values_, which is how StoreFile::save knows to delete
  // its entry.
  changed(key);
}

void Store::changed(std::string_view key) {
  if (!file_) return;
  unsaved_.emplace(key);
  if (batches_ == 0) save();
}

void Store::save() {
  if (!file_ || unsaved_.empty()) return;
  const std::optional<std::string> failure = file_->save(values_, unsaved_);
  if (!failure) {
    writes_ += std::ssize(unsaved_);
    unsaved_.clear();
    failing_ = false;
    if (saveObserver_) saveObserver_();
  } else if (!std::exchange(failing_, true)) {
    logLine(file_->wasHeld() ? *failure + ". Progress is kept, and saved once it is free." : *failure);
  }
}

Store::Batch::Batch() { ++store().batches_; }

// A store made anew while a batch was open (as by a restart) knows nothing of it.
Store::Batch::~Batch() {
  Store* owner = existingInstance();
  if (owner && owner->batches_ > 0 && --owner->batches_ == 0) owner->save();
}

}  // namespace mv
