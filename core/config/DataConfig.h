// The configuration: games, texts, colours and themes, read once from the enciphered file.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/config/ConfigFile.h"
#include "engine/base/Singleton.h"

namespace mv {

class DataConfig : public Singleton<DataConfig> {
 public:
  DataConfig();
  void init(std::string_view fileName);

  // In file order, which for the games is the order of their icons.
  const std::vector<tagDataGameMode>& games() const { return file_.games; }
  const std::vector<tagDataThemes>& themes() const { return file_.themes; }
  const std::vector<tagDataSixColors>& colors() const { return file_.colors; }
  std::vector<tagDataSixColors> colorsOfGroup(int group) const;

  // Null if there is none. Of several records with one key the last counts.
  const tagDataGameMode* getGameModeDataByKey(std::string_view key) const;
  const tagDataThemes* getThemesDataBykey(std::string_view key) const;
  const tagDataLanguage* getLanguageDataByKey(TextId id) const;
  const tagDataSixColors* getSixColorsDataByKey(int id) const;
  std::optional<int> themeIndex(std::string_view key) const;

 private:
  ConfigFile file_;
};

inline DataConfig& config() { return *DataConfig::getInstance(); }

}  // namespace mv
