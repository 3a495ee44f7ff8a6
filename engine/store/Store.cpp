#include "engine/store/Store.h"

#include <charconv>

#include "engine/store/StoreFile.h"

namespace mv {

Store::Store() = default;
Store::~Store() = default;

bool Store::open(const std::string& path) {
  file_.reset();
  file_ = StoreFile::open(path, values_);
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
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

bool Store::boolean(std::string_view key, bool fallback) const {
  const std::string word = text(key);
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return fallback;
}

void Store::setText(std::string_view key, std::string_view value) {
  if (file_) file_->put(key, value);
  values_.insert_or_assign(std::string(key), std::string(value));
}

void Store::setInteger(std::string_view key, int value) { setText(key, std::to_string(value)); }

void Store::setBoolean(std::string_view key, bool value) { setText(key, value ? "true" : "false"); }

void Store::remove(std::string_view key) {
  if (file_) file_->remove(key);
  values_.erase(std::string(key));
}

}  // namespace mv
