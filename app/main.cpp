// The desktop program.
#include "app/GameApplication.h"
#include "core/config/Settings.h"
#include "host/desktop/Desktop.h"

int main() {
  mv::GameApplication application;
  // Passed as a function, so the page is looked up only when asked for.
  return mv::runOnDesktop(application, [] { return mv::settings().moreGamesPage; });
}
