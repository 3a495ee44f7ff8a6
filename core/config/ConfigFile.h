// The tables of a deciphered configuration file: fixed numbers of records, back to back.
#pragma once

#include <string_view>
#include <vector>

#include "core/config/ConfigRecords.h"

namespace mv {

struct ConfigFile {
  std::vector<tagDataGameMode> games;
  std::vector<tagDataLanguage> texts;
  std::vector<tagDataSixColors> colors;
  std::vector<tagDataThemes> themes;

  // Stops at the first record that does not fit, and keeps those before it.
  static ConfigFile parse(std::string_view bytes);
  bool isComplete() const;
};

}  // namespace mv
