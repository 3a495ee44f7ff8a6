// Runs the application in a window on the desktop, until the player leaves.
#pragma once

#include <functional>
#include <string>

namespace mv {

class Application;

// The exit status. With no display, no GL or no assets it is not 0, and one line says why.
// `moreGamesLink` is asked once the application has started up.
int runOnDesktop(Application& application, const std::function<std::string()>& moreGamesLink);

}  // namespace mv
