/*
 * Puts the screen's suffix between stem and extension, without checking that the file exists.
 */
#include "shell/common/ScreenLayout.h"

#include "core/data/Look.h"

namespace mv {

std::string layoutForScreen(const std::string& stem) { return stem + screenSuffix() + ".csb"; }

}  // namespace mv
