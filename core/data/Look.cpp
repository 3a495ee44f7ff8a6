/*
 * Works out the theme and the screen type anew at each call instead of keeping them, so a change
 * of either shows at the next call.
 */
#include "core/data/Look.h"

#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/util/QMLib.h"

namespace mv {

const tagDataThemes& currentTheme() {
  // Static, because callers get a reference that has to outlive this call.
  static const tagDataThemes kPlain{.key = kDefaultThemeKey};
  const tagDataThemes* theme = config().getThemesDataBykey(gameData().themeKey());
  return theme ? *theme : kPlain;
}

std::string themed(std::string_view path) { return QMLib::ReplaceString(path, "%s", currentTheme().key); }

std::string makeThemeFile(std::string_view fileName) { return themed("theme/%s/").append(fileName); }

int screenIndex() { return static_cast<int>(gameData().screenType()) - static_cast<int>(ScreenType::Short); }

const char* screenSuffix() { return byScreen("_iph4", "_iph5", "_ipad"); }

}  // namespace mv
