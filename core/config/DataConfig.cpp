/*
 * Loads the configuration on first use: read the file, decipher it with the key from the settings,
 * parse it into tables. The lookups then search those tables one record after another and return
 * pointers into them, which hold until init is run again.
 */
#include "core/config/DataConfig.h"

#include <algorithm>
#include <iterator>

#include "core/config/ConfigFormat.h"
#include "core/config/Settings.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

template <class Record, class Key, class Field>
const Record* findLast(const std::vector<Record>& records, const Key& key, Field field) {
  // Searching from the back makes the last of several equal keys win. Dereferencing the reverse
  // iterator still gives the element in the vector itself, so the pointer outlives this call.
  const auto found = std::ranges::find(records.rbegin(), records.rend(), key, field);
  return found == records.rend() ? nullptr : &*found;
}

}  // namespace

DataConfig::DataConfig() { init(config_format::kFileName); }

void DataConfig::init(std::string_view fileName) {
  // A file that can't be read counts as empty, which leaves all tables empty and is reported
  // below.
  std::string bytes = files().read(fileName).value_or("");
  config_format::XOR(bytes, settings().cipherKey);
  file_ = ConfigFile::parse(bytes);
  // Only reports: the records that did parse stay in use, so lookups must be ready for null.
  if (!file_.isComplete()) reportProblem(std::string(fileName) + " is missing or damaged");
}

std::vector<tagDataSixColors> DataConfig::colorsOfGroup(int group) const {
  std::vector<tagDataSixColors> members;
  std::ranges::copy_if(file_.colors, std::back_inserter(members),
                       [group](const tagDataSixColors& record) { return record.group == group; });
  return members;
}

const tagDataGameMode* DataConfig::getGameModeDataByKey(std::string_view key) const {
  return findLast(file_.games, key, &tagDataGameMode::key);
}

const tagDataThemes* DataConfig::getThemesDataBykey(std::string_view key) const {
  return findLast(file_.themes, key, &tagDataThemes::key);
}

const tagDataLanguage* DataConfig::getLanguageDataByKey(TextId id) const {
  return findLast(file_.texts, id, &tagDataLanguage::id);
}

const tagDataSixColors* DataConfig::getSixColorsDataByKey(int id) const {
  return findLast(file_.colors, id, &tagDataSixColors::id);
}

std::optional<int> DataConfig::themeIndex(std::string_view key) const {
  const tagDataThemes* theme = getThemesDataBykey(key);
  if (!theme) return std::nullopt;
  // The pointer leads into the themes vector, so its distance from the start is the index: the
  // third theme gives 2.
  return static_cast<int>(theme - file_.themes.data());
}

}  // namespace mv
