// The current theme and screen type, for code that picks pictures, layouts and colours by them.
#pragma once

#include <string>
#include <string_view>

#include "core/config/ConfigRecords.h"

namespace mv {

// If the stored theme is not in the configuration, this has the default theme's key, white for every
// colour and no weather.
const tagDataThemes& currentTheme();

// Puts the theme's key in place of each "%s": `themed("image/Stack/theme_%s/floor.png")`.
std::string themed(std::string_view path);
// "theme/<the theme's key>/<fileName>".
std::string makeThemeFile(std::string_view fileName);

// Of 640 x 960, 640 x 1136 and 768 x 1024 the screen is number 0, 1 or 2.
int screenIndex();
// How the names of its layouts end: "_iph4", "_iph5" or "_ipad".
const char* screenSuffix();

// The value for this screen: `byScreen(240, 284, 256)`.
template <class T>
T byScreen(T onShort, T onTall, T onTablet) {
  const T values[] = {onShort, onTall, onTablet};
  return values[screenIndex()];
}

}  // namespace mv
